// Half of a Gaussian blur: pass 0 runs across and pass 1 up.
uniform float _BlurSize;  // the deviation, in texels

void main() {
    vec2 texel = (PASS == 0 ? vec2(1, 0) : vec2(0, 1)) / vec2(textureSize(_MainTex, 0));
    float deviation = clamp(_BlurSize, 0.25, 32.0);
    vec4 sum = texture(_MainTex, uv);
    float total = 1.0;
    // No texel is skipped, since that would show as double edges; one filtered read between two serves for both.
    for (float near = 1.0; near < 2.5 * deviation + 1.0; near += 2.0) {
        vec2 spread = vec2(near, near + 1.0) / deviation;
        vec2 weights = exp(-0.5 * spread * spread);
        float weight = weights.x + weights.y;
        vec2 offset = texel * (near + weights.y / weight);
        sum += (texture(_MainTex, uv + offset) + texture(_MainTex, uv - offset)) * weight;
        total += 2.0 * weight;
    }
    result = sum / total;
}
