#include "core/form/UGuiForm.h"

#include "core/AssetUtility.h"
#include "core/GameManager.h"
#include "core/form/UGuiGroupHelper.h"
#include "core/form/UIExtension.h"
#include "core/sound/SoundExtension.h"
#include "core/text/LocalizationExtension.h"
#include "core/text/LocalizationId.h"
#include "engine/ui/Label.h"
#include "framework/LocalizationComponent.h"
#include "framework/ui/UIComponent.h"

namespace reelpath {
namespace {

constexpr float kSmallScale = 0.1f;

}  // namespace

void UGuiForm::OnInit(const UserData&) {
    m_CachedCanvas = Object().GetOrAdd<Canvas>();
    m_CachedCanvas->SetOverrideSorting(true);
    m_OriginalDepth = Depth();
    m_CanvasGroup = Object().GetOrAdd<CanvasGroup>();
    Rect().Stretch();
    m_BackgroundRectTrans = Object().TryFind("Mask/Background");
    SetLocalizationLanguage(GameManager::Localization().GetLanguage());
}

// A kept form is shown again just before it is opened. Relabelled now, it leaves the labels that its opening draws
// as they are drawn: after the opening, relabelling would put back the bare word of a label that the opening
// formatted or began to reveal.
void UGuiForm::OnEnable() {
    if (m_CachedCanvas) RelabelIfTheLanguageChanged();
}

void UGuiForm::OnResume() {
    RelabelIfTheLanguageChanged();
}

void UGuiForm::RelabelIfTheLanguageChanged() {
    const Language language = GameManager::Localization().GetLanguage();
    if (language == m_InitLanguage) return;
    SetLocalizationLanguage(language);
    Log::Info("UGuiForm  OnResume Reset Language = {0}.", LanguageName(language));
}

void UGuiForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
    const int shift =
        uiGroupDepth * UGuiGroupHelper::DepthFactor + depthInUIGroup * DepthFactor + m_OriginalDepth - Depth();
    for (Canvas* canvas : Object().GetAllInTree<Canvas>()) canvas->SetSortingOrder(canvas->SortingOrder() + shift);
}

void UGuiForm::Close(bool ignoreFade) {
    if (ignoreFade) {
        GameManager::UI().CloseUIForm(*this);
    } else {
        StartRoutine(CloseTween());
    }
}

Routine UGuiForm::CloseTween() {
    if (Scales()) co_await UIExtension::FadeToScale(m_BackgroundRectTrans, Vec3(kSmallScale), FadeTime);
    if (m_TweenType == UITweenType::Fade) co_await UIExtension::FadeToAlpha(m_CanvasGroup, 0, FadeTime);
    Close();
    UGuiForm::OnOpenComplete();  // the form is kept, and must not come back faded out
}

void UGuiForm::PlayOpenTween() {
    StopAllRoutines();
    StartRoutine(OpenTween());
}

Routine UGuiForm::OpenTween() {
    if (Scales()) {
        m_BackgroundRectTrans->Rect().SetScale(Vec3(kSmallScale));
        co_await UIExtension::FadeToScale(m_BackgroundRectTrans, Vec3(1), FadeTime);
        OnOpenComplete();
    } else if (m_TweenType == UITweenType::Fade) {
        m_CanvasGroup->SetAlpha(0);
        co_await UIExtension::FadeToAlpha(m_CanvasGroup, 1, FadeTime);
        OnOpenComplete();
    }
}

void UGuiForm::OnOpenComplete() {
    if (Scales()) m_BackgroundRectTrans->Rect().SetScale(Vec3(1));
    if (m_TweenType == UITweenType::Fade) m_CanvasGroup->SetAlpha(1);
}

void UGuiForm::PlayUISound(UISound sound) const {
    SoundExtension::PlayUISound(sound);
}

void UGuiForm::SetLocalizationLanguage(Language language) {
    m_InitLanguage = language;
    LoadLocalizationLanguage();
}

void UGuiForm::LoadLocalizationLanguage(const SceneObject* root) {
    if (!root) return;
    const FontAsset* font = GetTMPFontAsset(GameManager::Localization().GetLanguage());
    for (Label* label : root->GetAllInTree<Label>()) {
        if (font) label->SetFont(font);
        const auto* word = label->Object().Get<LocalizationId>();
        if (!word || word->id <= 0) continue;
        if (std::optional<std::string> text = word->Text()) label->SetText(std::move(*text));
    }
}

const FontAsset* UGuiForm::GetTMPFontAsset(Language language) {
    const auto entry = dicLanguageFont.try_emplace(language, AssetUtility::GetTMPFontAssetName(language)).first;
    return FontLibrary::Get().FindFont(entry->second);
}

void UGuiForm::SetMainFont(const FontAsset* font) {
    if (!font) return Log::Error("Main font is invalid.");
    s_MainFont = font->name;
}

void UGuiForm::SetTMPFontAsset(Language language, const FontAsset* fontAsset) {
    if (!fontAsset) return Log::Error("FontAsset is invalid.");
    s_FontAsset = fontAsset->name;
    dicLanguageFont.try_emplace(language, fontAsset->name);
}

}  // namespace reelpath
