/*
 * Shows one toast and takes it down again. Show applies the stored place, starts the animation and
 * registers a timer, whose end hides the toast and returns it to ToastManager for reuse. Place and
 * duration are only stored by their setters, so they must be set before Show.
 */
#include "core/toast/FlyTip.h"

#include "core/GameManager.h"
#include "core/Timer.h"
#include "core/form/UGuiForm.h"
#include "core/toast/ToastManager.h"
#include "engine/anim/Animator.h"
#include "framework/LocalizationComponent.h"

namespace reelpath {
namespace {

constexpr FlyTip::Place kTop{{0, 1}, {1, 1}, {0.5f, 1}, {0, 0, 0}, {0, 50}};
constexpr FlyTip::Place kBottom{{0, 0}, {1, 0}, {0.5f, 0}, {0, 0, 0}, {0, 50}};

}  // namespace

void FlyTip::SetColor(Color backColor, Color textColor) {
    backGround->SetColor(backColor);
    toastStr->SetColor(textColor);
}

void FlyTip::SetText(std::string text) {
    const Language language = GameManager::Localization().GetLanguage();
    // Without a font for the language, the label keeps the one it has.
    if (const FontAsset* font = UGuiForm::GetTMPFontAsset(language)) toastStr->SetFont(font);
    toastStr->SetText(std::move(text));
}

void FlyTip::SetPositionAndSize(const Place& place) {
    custom = place;
    // Center is the value that makes Show read `custom`.
    showPosition = Position::Center;
}

void FlyTip::Show() {
    Object().Show();
    Object().SetSiblingIndex(Object().Parent()->ChildCount());  // a reused toast is the newest too

    const Place& place = showPosition == Position::Top ? kTop : showPosition == Position::Bottom ? kBottom : custom;
    RectTransform& rect = Rect();
    // Everything is set again on each Show, since a reused toast may still have another place.
    rect.SetScale(Vec3(1));
    rect.SetAnchors(place.anchorMin, place.anchorMax);
    rect.SetPivot(place.pivot);
    rect.SetAnchoredPosition(place.anchoredPosition);
    rect.SetZ(place.anchoredPosition.z);
    rect.SetSizeDelta(place.sizeDelta);

    backGround->Object().Require<Animator>().Play("FlyTextAni");
    // The timers outlive a restart, and the toasts do not.
    if (auto* timers = GameMain::Timer::Instance()) {
        // The callback holds a bare `this`, hence the tie to the toast's object.
        timers->Register("EndAni", duringTime, [this] { OnEndAni(); })->AddTo(Object());
    }
}

void FlyTip::OnEndAni() {
    // Hiding comes first, as CheckToast may destroy the object.
    Object().Hide();
    ToastManager::Instance().CheckToast(*this);
}

Routine FlyTip::EndAni() {
    co_await Seconds(duringTime);
    OnEndAni();
}

}  // namespace reelpath
