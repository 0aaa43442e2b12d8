// Base of every screen and pop-up: sorts its canvas, fills its labels in the current language, and closes it.
// An override of OnInit, OnResume or OnDepthChanged calls this class's first.
#pragma once

#include <map>

#include "core/sound/SoundIds.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutTypes.h"
#include "framework/Language.h"
#include "framework/ui/UIFormLogic.h"

namespace reelpath {

struct FontAsset;

enum class UITweenType { None, Fade, Scale };

class UGuiForm : public UIFormLogic {
public:
    // The step in sorting order from one form of a group to the next.
    static constexpr int DepthFactor = 100;
    static constexpr float FadeTime = 0.5f;

    // At once, or else after the close tween.
    void Close(bool ignoreFade = true);

    void PlayUISound(UISound sound) const;

    // Gives every label below the object the current language's font and, if it has a LocalizationId, its word.
    void LoadLocalizationLanguage() const { LoadLocalizationLanguage(&Object()); }
    static void LoadLocalizationLanguage(const SceneObject* root);
    // For the form that has just changed the language. The others follow when they are next resumed.
    void SetLocalizationLanguage(Language language);
    Language InitLanguage() const { return m_InitLanguage; }

    // Null for a language without a font.
    static const FontAsset* GetTMPFontAsset(Language language);
    static void SetMainFont(const FontAsset* font);
    // Also serves the language, unless that has a font already.
    static void SetTMPFontAsset(Language language, const FontAsset* fontAsset);

    // The canvas's sorting order now, and in the layout.
    int Depth() const { return m_CachedCanvas->SortingOrder(); }
    int OriginalDepth() const { return m_OriginalDepth; }

protected:
    void OnInit(const UserData& userData) override;
    void OnEnable() override;
    void OnResume() override;
    void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;

    void PlayOpenTween();
    // The end state of that tween.
    virtual void OnOpenComplete();

    // A widget that the layout must have.
    SceneObject& Find(std::string_view path) const { return Object().Find(path); }
    template <class T>
    T& Find(std::string_view path) const {
        return Object().Find<T>(path);
    }

    UITweenType m_TweenType = UITweenType::Fade;

private:
    void RelabelIfTheLanguageChanged();
    Routine OpenTween();
    Routine CloseTween();
    bool Scales() const { return m_TweenType == UITweenType::Scale && m_BackgroundRectTrans; }

    // Fonts are kept by name, since these outlive the font library.
    static inline std::string s_MainFont;
    static inline std::string s_FontAsset;
    static inline std::map<Language, std::string> dicLanguageFont;

    Ref<Canvas> m_CachedCanvas;
    Ref<CanvasGroup> m_CanvasGroup;
    Ref<SceneObject> m_BackgroundRectTrans;
    Language m_InitLanguage = Language::Other;
    int m_OriginalDepth = 0;
};

}  // namespace reelpath
