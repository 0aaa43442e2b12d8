/*
 * Registers component classes with the layout types, so that a layout can name a component and
 * give its settings as text. `Attribute` ties a name to a member, `Custom` to a function that
 * interprets the text itself, `Event` to a signal and `Handler` to a method. AddToolkitTypes
 * passes one registry through three groups: adapters, effects and utilities. The strings are the
 * names that layouts write, so changing one affects the layouts that use it, even when the C++
 * member keeps its name.
 */
#include "core/toolkit/ToolkitTypes.h"

#include "core/adapters/AdaptiveCanvas.h"
#include "core/adapters/AdaptivePanel.h"
#include "core/adapters/BgAdaptator.h"
#include "core/adapters/ResolutionMgr.h"
#include "core/adapters/SafeAreaPanel.h"
#include "core/adapters/ScalerMatchSetting.h"
#include "core/adapters/ScreenResolution.h"
#include "core/adapters/UniversalUIAdapter.h"
#include "core/effects/BlurEffectManager.h"
#include "core/effects/FontShake.h"
#include "core/effects/GrayComponent.h"
#include "core/effects/RadiaBlur.h"
#include "core/effects/TextGradient.h"
#include "core/effects/UIDissolve.h"
#include "core/toolkit/AnimationUtil.h"
#include "core/toolkit/AnimatorOverCall.h"
#include "core/toolkit/ButtonCooldownController.h"
#include "core/toolkit/ButtonHover.h"
#include "core/toolkit/CommonButton.h"
#include "core/toolkit/TooltipController.h"
#include "core/toolkit/UGUISpriteAnimation.h"
#include "core/toolkit/WaitMark.h"
#include "engine/system/Parse.h"
#include "engine/ui/LayoutTypes.h"

namespace reelpath {
namespace {

// A type added without further calls can be named in a layout but offers no settings of its own
// there.
void AddAdapters(LayoutTypes& types) {
    // The attribute is spelled just as its member is, and differently from the
    // `referenceResolution` of UniversalUIAdapter below. Layouts have to write each in its own
    // way.
    types.Add<AdaptiveCanvas>("AdaptiveCanvas").Attribute("referenceResolutoin", &AdaptiveCanvas::referenceResolutoin);
    types.Add<AdaptivePanel>("AdaptivePanel");
    types.Add<SafeAreaPanel>("SafeAreaPanel");
    types.Add<ScalerMatchSetting>("ScalerMatchSetting");
    types.Add<UniversalUIAdapter>("UniversalUIAdapter")
        .Attribute("referenceResolution", &UniversalUIAdapter::referenceResolution)
        .Attribute("matchWidthOrHeight", &UniversalUIAdapter::matchWidthOrHeight)
        .Attribute("applySafeArea", &UniversalUIAdapter::applySafeArea)
        .Custom("safeAreaPanels", [](UniversalUIAdapter& adapter, std::string_view paths) {
            // Each path is looked up from the adapter's own object and appended, so a text with
            // two paths adds two panels in the order written.
            for (const auto path : SplitWords(paths)) adapter.safeAreaPanels.emplace_back(adapter.Object().Find(path));
        });
    types.Add<BgAdaptator>("BgAdaptator").Attribute("textureOriginSize", &BgAdaptator::textureOriginSize);
    types.Add<ResolutionMgr>("ResolutionMgr");
    // Offers methods only, no fields.
    types.Add<ScreenResolution>("ScreenResolution")
        .Handler("FillDesktop", &ScreenResolution::FillDesktop)
        .Handler("Minimize", &ScreenResolution::Minimize)
        .Handler("Maximize", &ScreenResolution::Maximize)
        .Handler("DragWindow", &ScreenResolution::DragWindow);
}

// Turns the word in the layout into the enum's value, so "Vertical" gives
// GradientDirection::Vertical. A new direction needs an entry here before a layout can name it.
void SetGradientDirection(TextGradient& gradient, std::string_view name) {
    using enum GradientDirection;
    gradient.gradientDirection = ParseChoice<GradientDirection>(name, {{"Horizontal", Horizontal},
                                                                       {"Vertical", Vertical},
                                                                       {"LeftUpToRightDown", LeftUpToRightDown},
                                                                       {"LeftDownToRightUp", LeftDownToRightUp}});
}

// Each value here goes straight into a member, except the gradient's direction, which arrives as a
// name and needs SetGradientDirection.
void AddEffects(LayoutTypes& types) {
    types.Add<BlurEffectManager>("BlurEffectManager")
        .Attribute("main_blur_effect", &BlurEffectManager::main_blur_effect)
        .Attribute("ui_blur_effect", &BlurEffectManager::ui_blur_effect);
    // The attribute and its member differ in name here: `material` fills blur_mat, as `shader`
    // fills RadiaBlurShader below.
    types.Add<ScreenBlurEffect>("ScreenBlurEffect").Attribute("material", &ScreenBlurEffect::blur_mat);
    types.Add<RadiaBlur>("RadiaBlur")
        .Attribute("shader", &RadiaBlur::RadiaBlurShader)
        .Attribute("Level", &RadiaBlur::Level)
        .Attribute("CenterX", &RadiaBlur::CenterX)
        .Attribute("CenterY", &RadiaBlur::CenterY);
    types.Add<GrayComponent>("GrayComponent");
    types.Add<UIDissolve>("UIDissolve");
    types.Add<FontShake>("FontShake")
        .Attribute("text", &FontShake::text)
        .Attribute("shakeSpeed", &FontShake::shakeSpeed)
        .Attribute("shakeAmount", &FontShake::shakeAmount);
    types.Add<TextGradient>("TextGradient")
        .Attribute("topColor", &TextGradient::topColor)
        .Attribute("bottomColor", &TextGradient::bottomColor)
        .Custom("gradientDirection", SetGradientDirection)
        .Attribute("useEffect", &TextGradient::useEffect)
        .Attribute("effectColor", &TextGradient::effectColor)
        .Attribute("effectDistance", &TextGradient::effectDistance);
}

void AddUtilities(LayoutTypes& types) {
    types.Add<UGUISpriteAnimation>("UGUISpriteAnimation")
        .Custom("SpriteFrames",
                [](UGUISpriteAnimation& animation, std::string_view folder) {
                    animation.SetSpriteFrames(folder);
                    // Checked while the attribute is being applied, so that a mistyped folder is
                    // reported by name instead of leaving an animation without frames.
                    if (animation.FrameCount() == 0) throw Error("there are no sprites in \"{}\"", folder);
                })
        .Attribute("FPS", &UGUISpriteAnimation::FPS)
        .Attribute("IsPlaying", &UGUISpriteAnimation::IsPlaying)
        .Attribute("Foward", &UGUISpriteAnimation::Foward)
        .Attribute("Loop", &UGUISpriteAnimation::Loop)
        .Attribute("bNativeSize", &UGUISpriteAnimation::bNativeSize)
        .Event("OnPlayEnd", &UGUISpriteAnimation::OnPlayEnd);
    // Has nothing to set, since the clip and both actions come with each call of PlayAnimation.
    types.Add<AnimationUtil>("AnimationUtil");
    // Placed by a layout, it still hears no clip end until AnimatorOverCall::Of has subscribed it.
    types.Add<AnimatorOverCall>("AnimatorOverCall");
    // Listening for down or up also makes the component take presses. With enter and exit alone,
    // they stay with the button around it.
    types.Add<ButtonHover>("ButtonHover")
        .Event("OnPointEnterEvt", &ButtonHover::OnPointEnterEvt)
        .Event("OnPointExitEvt", &ButtonHover::OnPointExitEvt)
        .Event("OnPointerDownEvt", &ButtonHover::OnPointerDownEvt)
        .Event("OnPointerUpEvt", &ButtonHover::OnPointerUpEvt);
    // This m_OnClick comes with the press, not with the release.
    types.Add<CommonButton>("CommonButton")
        .Event("m_OnHover", &CommonButton::m_OnHover)
        .Event("m_OnHoverExit", &CommonButton::m_OnHoverExit)
        .Event("m_OnClick", &CommonButton::m_OnClick);
    // Listeners belong on this m_OnClick, as the button's own onClick knows no cooldown. With a
    // cooldownTime of 0.3, a click 200 ms after the last one passed on is dropped, and one after
    // 300 ms goes through.
    types.Add<ButtonCooldownController>("ButtonCooldownController")
        .Attribute("button", &ButtonCooldownController::button)
        .Attribute("cooldownTime", &ButtonCooldownController::cooldownTime)
        .Event("m_OnClick", &ButtonCooldownController::m_OnClick);
    // Each call of SetPos moves the tooltip once, to where the pointer is then. Without a
    // `tooltip` it moves the component's own object.
    types.Add<TooltipController>("TooltipController")
        .Attribute("tooltip", &TooltipController::tooltip)
        .Handler("SetPos", &TooltipController::SetPos);
    types.Add<WaitMark>("WaitMark").Attribute("delay", &WaitMark::delay);
}

}  // namespace

// Has to run before a layout that names one of these types is read.
void AddToolkitTypes(LayoutTypes& types) {
    AddAdapters(types);
    AddEffects(types);
    AddUtilities(types);
}

}  // namespace reelpath
