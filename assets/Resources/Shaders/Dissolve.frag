// Burns a picture away through a grey noise texture: a texel goes when the factor passes its grey, and the texels
// just short of that glow from a hot yellow to a deep red. Colours are premultiplied.
uniform sampler2D _NoiseTex;
uniform float _EffectFactor;  // 0 shown, 1 burnt away
uniform float _EdgeWidth;  // of the glowing rim, in grey
uniform vec4 _EdgeColor;  // the rim's hottest colour, beside the hole
uniform vec4 _EmberColor;  // its outer colour, beside the picture

const float kCharEdge = 0.015;

void main() {
    vec4 color = texture(_MainTex, uv) * tint;
    float grey = texture(_NoiseTex, uv).r;
    // Stretched so that 0 leaves even the darkest texel, with no rim, and 1 takes even the lightest.
    float front = _EffectFactor * (1.0 + _EdgeWidth + kCharEdge) - _EdgeWidth;
    float kept = smoothstep(front - kCharEdge, front, grey);
    float heat = 1.0 - smoothstep(front, front + _EdgeWidth, grey);
    vec3 rim = mix(_EmberColor.rgb, _EdgeColor.rgb, heat * heat) * color.a;
    result = vec4(mix(color.rgb, rim, heat), color.a) * kept;
}
