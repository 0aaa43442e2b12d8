#include "frontend/menu/MenuZoom.h"

#include <cmath>

#include "core/CameraComponent.h"
#include "core/GameManager.h"
#include "core/effects/RadiaBlur.h"
#include "core/sound/SoundExtension.h"

namespace reelpath {
namespace {

constexpr float kZoom = 2.26f;
constexpr float kZoomSeconds = 0.4f;
constexpr float kSharp = 1;
constexpr float kStrongestBlur = 50;
constexpr float kBlurSeconds = 0.3f;

Vec2 SpotOf(MenuTab tab) {
    return tab == MenuTab::Remember ? Vec2(0.438f, 0.334f) : Vec2(0.674f, 0.536f);
}

RadiaBlur* FindBlur() {
    const Camera* camera = GameManager::Camera().GetCamera(CameraLayer::UI);
    return camera ? camera->Object().Get<RadiaBlur>() : nullptr;
}

void SetBlur(RadiaBlur& blur, bool enabled, Vec2 center) {
    blur.SetEnabled(enabled);
    blur.Level = kSharp;
    blur.CenterX = center.x;
    blur.CenterY = center.y;
}

}  // namespace

void MenuZoom::PlayTabAni(MenuTab tab, std::function<void()> done) {
    KillTweener();  // of two quick clicks, only the second opens its screen
    SoundExtension::PlayUISound(UISound::MenuZoom);
    const Vec2 spot = SpotOf(tab);
    displayUGUIRect->Rect().SetScale(Vec3(1));
    displayUGUIRect->Rect().SetPivot(spot);
    scaleTweener = TweenScale(*displayUGUIRect, Vec3(kZoom, kZoom, 0), kZoomSeconds).SetEase(Ease::OutQuad);

    const Ref<RadiaBlur> blur = FindBlur();
    if (!blur) return;
    SetBlur(*blur, true, spot);
    const auto setLevel = [blur](float level) { blur->Level = std::floor(level); };
    radiaBlurTweener =
        TweenValue(blur->Object(), kSharp, kStrongestBlur, kBlurSeconds, setLevel).OnComplete(std::move(done));
}

void MenuZoom::KillTweener() {
    std::exchange(scaleTweener, Tween()).Kill();
    std::exchange(radiaBlurTweener, Tween()).Kill();
}

void MenuZoom::ResetDisplay() const {
    displayUGUIRect->Rect().SetScale(Vec3(1));
    displayUGUIRect->Rect().SetPivot(Vec2(0.5f));
}

void MenuZoom::DisableRadiaBlur() {
    if (RadiaBlur* blur = FindBlur()) SetBlur(*blur, false, Vec2(0.5f));
}

}  // namespace reelpath
