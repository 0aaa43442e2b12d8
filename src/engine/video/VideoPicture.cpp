/*
 * Keeps one decoded frame and draws it through three gray textures and a shader. Set reads the
 * frame's orientation, which Shape and Uv then apply, so the planes themselves are uploaded
 * unturned. UseIn uploads at the first drawing after a change and sets the colour matrix along
 * with it. Shape and UseIn need a frame to be set.
 */
#include "engine/video/VideoPicture.h"

#include <cmath>
#include <numbers>

#include "engine/video/Av.h"

extern "C" {
#include <libavutil/pixdesc.h>
}

namespace reelpath {
namespace {

constexpr const char* kShader = R"(
uniform sampler2D _U;
uniform sampler2D _V;
uniform vec4 _Red;
uniform vec4 _Green;
uniform vec4 _Blue;
void main() {
    vec4 yuv = vec4(texture(_MainTex, uv).r, texture(_U, uv).r, texture(_V, uv).r, 1.0);
    result = vec4(clamp(vec3(dot(yuv, _Red), dot(yuv, _Green), dot(yuv, _Blue)), 0.0, 1.0), 1.0) * tint;
})";

// The shares of red and of blue in the brightness.
Vec2 LumaShares(const AVFrame& frame) {
    constexpr Vec2 kBt601{0.299f, 0.114f};
    constexpr Vec2 kBt709{0.2126f, 0.0722f};
    constexpr Vec2 kBt2020{0.2627f, 0.0593f};
    switch (frame.colorspace) {
        case AVCOL_SPC_BT709: return kBt709;
        case AVCOL_SPC_BT470BG:
        case AVCOL_SPC_SMPTE170M: return kBt601;
        case AVCOL_SPC_BT2020_NCL:
        case AVCOL_SPC_BT2020_CL: return kBt2020;
        // Without a matrix handled above, the size decides: 1280x720 takes BT.709, 720x576 takes
        // BT.601.
        default: return frame.width >= 1280 || frame.height > 576 ? kBt709 : kBt601;
    }
}

// Each vector is one row, multiplied in the shader by (Y, U, V, 1), so its last number is an
// offset. In limited range a luma byte of 16 gives (16 - 16) / 219 = 0 and 235 gives 1.
void SetColorMatrix(Material& material, const AVFrame& frame) {
    const bool fullRange = frame.color_range == AVCOL_RANGE_JPEG;
    const Vec4 y = fullRange ? Vec4(1, 0, 0, 0) : Vec4(255, 0, 0, -16) / 219.f;
    const Vec4 u = Vec4(0, 255, 0, -128) / (fullRange ? 255.f : 224.f);
    const Vec4 v = Vec4(0, 0, 255, -128) / (fullRange ? 255.f : 224.f);
    const Vec2 shares = LumaShares(frame);
    const Vec4 red = y + 2 * (1 - shares.x) * v;
    const Vec4 blue = y + 2 * (1 - shares.y) * u;
    material.SetVector("_Red", red);
    // Brightness is the weighted sum of red, green and blue, so green is what remains once the
    // other two are taken out.
    material.SetVector("_Green", (y - shares.x * red - shares.y * blue) / (1 - shares.x - shares.y));
    material.SetVector("_Blue", blue);
}

// A display matrix takes a pixel's place (x, y), y down, to (a x + c y, b x + d y). Phones and editors only turn by
// quarters and mirror, so the right of the planes is taken to the nearest axis, and down stands square to it.
std::pair<Vec2, Vec2> Axes(const AVFrame& frame) {
    const AVFrameSideData* side = av_frame_get_side_data(&frame, AV_FRAME_DATA_DISPLAYMATRIX);
    if (!side || side->size < 9 * sizeof(std::int32_t)) return {{1, 0}, {0, 1}};
    const auto* matrix = reinterpret_cast<const std::int32_t*>(side->data);
    // Only signs and ratios of these fixed-point numbers matter below, so they need no scaling.
    const double a = matrix[0], b = matrix[1], c = matrix[3], d = matrix[4];
    if (a == 0 && b == 0) return {{1, 0}, {0, 1}};
    const double quarters = std::round(std::atan2(b, a) / (std::numbers::pi / 2));
    // With a = 0 and b > 0 this is one quarter: right becomes (0, 1) and, unmirrored, down becomes
    // (-1, 0). Rounding leaves exact zeros, which Shape compares against.
    const Vec2 right(std::lround(std::cos(quarters * std::numbers::pi / 2)),
                     std::lround(std::sin(quarters * std::numbers::pi / 2)));
    const bool mirrored = a * d - b * c < 0;
    return {right, mirrored ? Vec2(right.y, -right.x) : Vec2(-right.y, right.x)};
}

}  // namespace

void VideoPicture::Set(std::shared_ptr<const AVFrame> frame) {
    if (!Changes::Repaint(frame_, std::move(frame))) return;
    uploaded_ = false;
    if (frame_) std::tie(right_, down_) = Axes(*frame_);
}

Vec2 VideoPicture::Shape() const {
    const AVRational pixel = frame_->sample_aspect_ratio;
    // An unknown pixel shape counts as square. At 16:15, 720x576 becomes 768x576.
    const Vec2 planes(frame_->width * (pixel.num > 0 && pixel.den > 0 ? av_q2d(pixel) : 1), frame_->height);
    return right_.x != 0 ? planes : Vec2(planes.y, planes.x);
}

Vec2 VideoPicture::Uv(Vec2 point) const {
    // The axes are square and of length one, so turning back is projecting on them.
    const Vec2 fromMiddle = point - Vec2(0.5f);
    // For the quarter turn with right (0, 1) and down (-1, 0), the top left (0, 0) gives (0, 1),
    // the bottom left of the planes.
    return Vec2(0.5f) + Vec2(glm::dot(fromMiddle, right_), glm::dot(fromMiddle, down_));
}

void VideoPicture::UseIn(Painter& painter) {
    if (!std::exchange(uploaded_, true)) Upload();
    painter.Use(planes_[0], material_);
}

void VideoPicture::Upload() {
    const AVPixFmtDescriptor& format = *av_pix_fmt_desc_get(static_cast<AVPixelFormat>(frame_->format));
    const PixelSize full(frame_->width, frame_->height);
    // Rounded up, so that an odd last column or row keeps its chroma: 1279 halves to 640.
    const PixelSize chroma(AV_CEIL_RSHIFT(full.x, format.log2_chroma_w), AV_CEIL_RSHIFT(full.y, format.log2_chroma_h));
    for (size_t i = 0; i < planes_.size(); ++i) {
        const PixelSize size = i == 0 ? full : chroma;
        if (!planes_[i] || planes_[i]->Size() != size)
            planes_[i] = std::make_shared<Texture>(size, Texture::Format::Gray);
        planes_[i]->Upload(frame_->data[i], frame_->linesize[i], 0, size.y);
    }
    if (!material_) material_ = std::make_shared<Material>(std::make_shared<Shader>("video", kShader));
    material_->SetTexture("_U", planes_[1]);
    material_->SetTexture("_V", planes_[2]);
    SetColorMatrix(*material_, *frame_);
}

}  // namespace reelpath
