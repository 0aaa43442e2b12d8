#include "core/effects/ScreenBlurEffect.h"

#include <utility>

#include "engine/render/Renderer.h"

namespace reelpath {

void ScreenBlurEffect::EnableBlurRender(BlurType type, const BlurData& data, BlurCallback callback) {
    blur_data = data;
    (type == BlurType::ScreenShot ? render_blur_screenShot : render_blur_effect) = true;
    blur_callback = std::move(callback);
    SetEnabled(true);
}

void ScreenBlurEffect::DisabledBlurRender() {
    render_blur_effect = render_blur_screenShot = false;
    blur_callback = nullptr;
    SetEnabled(false);
}

void ScreenBlurEffect::OnRenderImage(const Texture& source, RenderTarget& destination) {
    Renderer& renderer = Renderer::Get();
    if (blur_mat && render_blur_effect) return renderer.Blit(*Blurred(source), &destination);

    renderer.Blit(source, &destination);
    if (!render_blur_screenShot) return;
    // The request ends before the callback runs, since that may make the next one.
    const BlurCallback callback = std::exchange(blur_callback, nullptr);
    DisabledBlurRender();
    if (blur_mat && callback) callback(Blurred(source));
}

RenderTargetPtr ScreenBlurEffect::Blurred(const Texture& source) const {
    Renderer& renderer = Renderer::Get();
    const PixelSize size = source.Size() / std::max(blur_data.blur_down_sample, 1);
    const RenderTargetPtr picture = renderer.TemporaryTarget(size);
    const RenderTargetPtr halfway = renderer.TemporaryTarget(size);
    renderer.Blit(source, picture.get());
    for (int iteration = 1; iteration <= blur_data.blur_iteration; ++iteration) {
        blur_mat->SetFloat("_BlurSize", blur_data.blur_size * (blur_data.blur_spread * iteration + 1));
        renderer.Blit(*picture, halfway.get(), blur_mat, BLUR_HOR_PASS);
        renderer.Blit(*halfway, picture.get(), blur_mat, BLUR_VER_PASS);
    }
    return picture;
}

}  // namespace reelpath
