// Fades a picture in through a grey texture: a texel appears when the factor passes its grey, over a soft edge.
uniform sampler2D _TransitionTex;
uniform float _HasTexture;  // 0 fades evenly
uniform float _EffectFactor;  // 0 hidden, 1 shown

const float kSoftness = 0.2;

void main() {
    float grey = _HasTexture > 0.5 ? texture(_TransitionTex, uv).r : 0.5;
    // Stretched so that 0 hides even the darkest texel and 1 shows even the lightest.
    float front = _EffectFactor * (1.0 + 2.0 * kSoftness) - kSoftness;
    float shown = smoothstep(grey - kSoftness, grey + kSoftness, front);
    result = texture(_MainTex, uv) * tint * shown;
}
