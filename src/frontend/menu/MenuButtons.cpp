#include "frontend/menu/MenuButtons.h"

#include "core/AssetUtility.h"
#include "core/GameManager.h"
#include "core/form/HoverLook.h"
#include "core/text/LocalizationExtension.h"
#include "engine/ui/Label.h"
#include "framework/LocalizationComponent.h"
#include "net/PlayerDataModel.h"

namespace reelpath {
namespace {

using LocalizationExtension::LoadLanguage;

struct Entry {
    const char* key;
    int word;
};

constexpr int kContinueWord = 28;
constexpr Entry kStart{"Start", 23};
constexpr Entry kEntries[] = {kStart, {"Story", 24}, {"Remember", 25}, {"EndGame", 27}};

void SetCaption(const SceneObject& button, const std::string& text) {
    for (const char* label : {"Normal", "Select", "Select/Select"}) button.Find<Label>(label).SetText(text);
}

bool HasStories() {
    const auto& save = PlayerDataModel::Instance().userdata;
    return save && !save->storys().empty();
}

}  // namespace

MenuButtons::MenuButtons(const SceneObject& list) {
    for (const auto& [key, word] : kEntries)
        m_DicBtn[key] = {LoadLanguage(word), list.Find(fmt::format("Btn_{}", key))};
}

void MenuButtons::SetInfo() const {
    for (const auto& [key, button] : m_DicBtn) SetCaption(*button.Obj, button.Name);
    Select({});
}

void MenuButtons::SetLocalization() {
    const std::string_view font = AssetUtility::GetTMPFontAssetName(GameManager::Localization().GetLanguage());
    const FontLibrary& fonts = FontLibrary::Get();
    fontMat1 = fonts.FindMaterial(fmt::format("{0} Shadow", font));
    fontMat2 = fonts.FindMaterial(fmt::format("{0} Shadow1", font));
    fontMat3 = fonts.FindMaterial(fmt::format("{0} Shadow2", font));

    for (const auto& [key, word] : kEntries) {
        const SceneObject& button = *m_DicBtn.at(key).Obj;
        button.Find<Label>("Normal").SetFontMaterial(fontMat1);
        button.Find<Label>("Select").SetFontMaterial(fontMat2);
        button.Find<Label>("Select/Select").SetFontMaterial(fontMat3);
        SetCaption(button, LoadLanguage(word == kStart.word && HasStories() ? kContinueWord : word));
    }
}

void MenuButtons::SetPointerEnter(const SceneObject& source, std::string_view key) const {
    if (source.Name() == "Normal") Select(key);
}

void MenuButtons::SetPointExit(const SceneObject& source, bool isOverVideo) const {
    if (source.Name() != "Select") return;
    HoverLook(*source.Parent()).SetHovered(false);
    if (isOverVideo) Select({});
}

void MenuButtons::Select(std::string_view key) const {
    for (const auto& [own, button] : m_DicBtn) HoverLook(*button.Obj).SetHovered(own == key);
}

}  // namespace reelpath
