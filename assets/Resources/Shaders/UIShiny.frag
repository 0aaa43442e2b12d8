// A band of light across a picture. Colours are premultiplied, so the light is weighted by the picture's alpha.
uniform vec4 _Direction;  // xy: the unit direction in which the band moves
uniform float _Width;  // of the band, as a fraction of the sweep
uniform float _Gloss;  // 0 brightens the picture's colours, 1 adds white
uniform float _EffectFactor;  // 0 before the picture, 1 past it

const float kStrength = 0.8;

void main() {
    vec4 color = texture(_MainTex, uv) * tint;
    vec2 direction = _Direction.xy;
    // 0 at the corner where the sweep begins and 1 at the opposite one.
    float along = dot(uv - 0.5, direction) / (abs(direction.x) + abs(direction.y)) + 0.5;
    float centre = mix(-_Width, 1.0 + _Width, _EffectFactor);
    float light = 1.0 - smoothstep(0.0, _Width, abs(along - centre));
    vec3 lit = color.rgb + light * kStrength * mix(color.rgb, vec3(color.a), _Gloss);
    result = vec4(min(lit, vec3(color.a)), color.a);
}
