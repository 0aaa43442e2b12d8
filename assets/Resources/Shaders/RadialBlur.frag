// Streaks the picture away from a centre. Pass 0 takes long steps and pass 1 fills the gaps between them, so that
// twelve reads do the work of thirty-six.
uniform float _Level;  // 1 is sharp; at 50 a streak is a sixth as long as its distance from the centre
uniform float _CenterX;
uniform float _CenterY;

const int kTaps = 6;
const float kReachPerLevel = 0.0038;

void main() {
    vec2 center = vec2(_CenterX, _CenterY);
    float reach = max(_Level - 1.0, 0.0) * kReachPerLevel;
    float shrink = exp(-reach / float(PASS == 0 ? kTaps : kTaps * kTaps));
    vec2 offset = uv - center;
    vec4 sum = vec4(0);
    for (int i = 0; i < kTaps; ++i) {
        sum += texture(_MainTex, center + offset);
        offset *= shrink;
    }
    result = sum / float(kTaps);
}
