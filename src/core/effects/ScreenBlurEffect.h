// Blurs a camera's picture: live on the screen, or once for a callback while the screen stays sharp.
#pragma once

#include <functional>

#include "core/effects/BlurData.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"

namespace reelpath {

enum class BlurType { Normal, ScreenShot };

// Runs while the frame is being drawn. The picture stays as it is for as long as the receiver holds it.
using BlurCallback = std::function<void(RenderTargetPtr)>;

class ScreenBlurEffect : public ImageEffect {
public:
    // A screenshot is of the next frame that the camera draws; none is taken while a live blur is on.
    void EnableBlurRender(BlurType type, const BlurData& data = {}, BlurCallback callback = {});
    void DisabledBlurRender();

    void OnRenderImage(const Texture& source, RenderTarget& destination) override;

    MaterialPtr blur_mat;

private:
    static constexpr int BLUR_HOR_PASS = 0;
    static constexpr int BLUR_VER_PASS = 1;

    RenderTargetPtr Blurred(const Texture& source) const;

    BlurData blur_data;
    bool render_blur_effect = false;
    bool render_blur_screenShot = false;
    BlurCallback blur_callback;
};

}  // namespace reelpath
