/*
 * Shows a popup that tells what unlocks something: either an achievement or a favor level with a
 * character. The user data is a list of ints; PanelOf picks the panel from it, and the matching
 * setter fills the labels from the data tables.
 */
#include "collection/OptUnlockTipsForm.h"

#include <vector>

#include "collection/PopupRules.h"
#include "core/AtlasTools.h"
#include "core/DataTableExtension.h"
#include "core/content/CollectionRows.h"
#include "core/text/LocalizationExtension.h"
#include "engine/input/Input.h"

namespace reelpath {
namespace {

constexpr int kFavorNeededWord = 79;
constexpr int kFavorLevelWord = 80;

}  // namespace

void OptUnlockTipsForm::Describe(LayoutTypeBuilder<OptUnlockTipsForm>& type) {
    type.Handler("OnClickClose", &OptUnlockTipsForm::OnClickClose)
        .Handler("PlayHoverSound", &OptUnlockTipsForm::PlayHoverSound);
}

void OptUnlockTipsForm::OnInit(const UserData& userData) {
    UGuiForm::OnInit(userData);
    Achievement = Find("Bg/Achievement");
    Favor = Find("Bg/Favor");
    AchievementIcon = Achievement->Find<Image>("Icon");
    AchievementName = Achievement->Find<Label>("Name");
    AchievementDesc = Achievement->Find<Label>("Desc");
    FavorDesc = Favor->Find<Label>("Desc");
    FavorLevel = Favor->Find<Label>("Level");
    FavorLv = Favor->Find<Label>("FavorLevel");
}

void OptUnlockTipsForm::OnOpen(const UserData& userData) {
    UGuiForm::OnOpen(userData);
    const auto* unlock = As<std::vector<int>>(userData);
    // Without a list of ints neither panel is touched, and both keep the state they had.
    if (!unlock) return;
    const UnlockTipsPanel panel = PanelOf(*unlock);
    Achievement->SetActive(panel == UnlockTipsPanel::Achievement);
    Favor->SetActive(panel == UnlockTipsPanel::Favor);
    // at() throws on a list that is too short, so PanelOf may answer Achievement only for at least
    // one value and Favor only for at least two.
    if (panel == UnlockTipsPanel::Achievement) SetAchievement(unlock->at(0));
    if (panel == UnlockTipsPanel::Favor) SetFavor(unlock->at(0), unlock->at(1));
}

void OptUnlockTipsForm::OnUpdate(float, float) {
    if (Input::Get().TakeKey(Key::Escape)) Close();
}

void OptUnlockTipsForm::SetAchievement(int achievementId) {
    const DRAchievement* row = FindRow<DRAchievement>(achievementId);
    // A row without an icon is treated like a missing row: the name and text stay unchanged as
    // well.
    if (!row || row->icon.empty()) return;
    AchievementIcon->SetSprite(AtlasTools::Instance().GetSprite(row->icon));
    AchievementName->SetText(LocalizationExtension::LoadLanguage(row->name));
    AchievementDesc->SetText(LocalizationExtension::LoadLanguage(row->text));
}

// The two rows are looked up independently, so a missing character still lets the level show, and
// the other way round. A label whose row is missing keeps its earlier text.
void OptUnlockTipsForm::SetFavor(int characterId, int level) {
    if (const DRCharacter* character = FindRow<DRCharacter>(characterId)) {
        FavorDesc->SetText(
            LocalizationExtension::FormatWord(kFavorNeededWord, LocalizationExtension::LoadLanguage(character->name)));
    }
    if (const DRFavorability* row = FindRow<DRFavorability>(level)) {
        FavorLevel->SetText(
            LocalizationExtension::FormatWord(kFavorLevelWord, level, LocalizationExtension::LoadLanguage(row->name)));
        // For level 3 this label shows the bare "3", while FavorLevel above carries the number and
        // the level's name in a sentence.
        FavorLv->SetText(fmt::format("{}", level));
    }
}

}  // namespace reelpath
