/*
 * Draws the favor badges and runs the favor filter. OnClickFavorEvent opens the chooser with the
 * remembered character and switch; the answer returns through OnFavorEventClose, which stores both
 * and has SetFavorIconState mark the nodes again and scroll to the first match. The nodes belong
 * to the caller and are passed in with each call, so no copy here can go stale.
 */
#include "story/StorylineFavor.h"

#include <fmt/format.h>

#include "core/AtlasTools.h"
#include "core/DataTableExtension.h"
#include "core/form/UIExtension.h"
#include "core/text/LocalizationExtension.h"
#include "core/toast/ToastManager.h"
#include "engine/ui/Image.h"
#include "net/Characters.h"
#include "net/PlayerDataModel.h"
#include "story/StorylineRules.h"
#include "story/StorylineWords.h"

namespace reelpath {
namespace {

// The drama whose reward the story's mark tells of; null for a combination, which has many.
const DRDrama* RewardDrama(const DRStory& story) {
    // The link is stored on opposite sides: a single story names its drama in relativeId, while
    // for a mixed combination the drama names the story, so the table is searched for it.
    switch (story.combination) {
        case CombinationEnum::NonCombination: return FindRow<DRDrama>(story.relativeId);
        case CombinationEnum::MixCombination:
            return Table<DRDrama>().GetDataRow([&story](const DRDrama& drama) { return drama.storyId == story.Id; });
        default: return nullptr;
    }
}

}  // namespace

StorylineFavor::StorylineFavor(UGuiForm& form, Locate locate) : form_(form), locate_(std::move(locate)) {
    // Each child serves as both picture and text of its slot, so the order of the children decides
    // which character goes where.
    for (SceneObject* slot : form.Object().Find("Favorability").Children()) favorabilityItems.push_back({*slot, *slot});
}

void StorylineFavor::SetFavorabilityInfo() {
    // The characters are fetched once and kept for OnClickFavorEvent, while the badges are drawn
    // anew on every call, since progress and levels change.
    if (!listBuilt_) {
        characterList = CharactersInDisplayOrder();
        listBuilt_ = true;
    }
    FavorBadges::Draw(form_, PlayerDataModel::Instance(), favorabilityItems, StorylineWord::CharacterLocked);
}

void StorylineFavor::OnClickFavorEvent() {
    form_.PlayUISound(UISound::Click);
    // A favorId of 0 means that nobody is chosen; it stays 0 if there are no characters.
    if (favorId == 0 && !characterList.empty()) favorId = characterList.front()->Id;
    UIExtension::OpenUIForm(UIFormId::FavorEventForm, UserDataArray{favorId, favorShow});
}

void StorylineFavor::OnFavorEventClose(int characterId, bool isShow, int chapterId, const NodeMap& shownNodes) {
    // An answer without a character leaves the previous choice and its marks as they are.
    if (characterId <= 0) return;
    favorId = characterId;
    favorShow = isShow;
    SetFavorIconState(characterId, isShow, chapterId, shownNodes);
}

std::vector<int> StorylineFavor::SetFavorIconState(int characterId, bool show, int chapterId,
                                                   const NodeMap& shownNodes) {
    const PlayerDataModel& model = PlayerDataModel::Instance();
    std::vector<int> matches;
    for (const auto& [id, node] : shownNodes) {
        if (!node) continue;
        // The marks of all kinds are hidden before any of the checks below can skip the node;
        // otherwise a mark for the character chosen before could stay on a story that no longer
        // matches.
        for (const std::string_view kind : kNodeParts) {
            if (SceneObject* mark = node->TryFind(fmt::format("{}/Favorability", kind))) mark->Hide();
        }
        const DRStory* story = FindRow<DRStory>(id);
        const DRDrama* drama = story ? RewardDrama(*story) : nullptr;
        if (!drama) continue;
        const FavorMark kind = FavorMarkOf(drama->reward, characterId);
        if (kind == FavorMark::None) continue;
        // A story that was passed, but does not lie on the player's current line through this
        // chapter, gets the grey mark.
        const bool bright = model.IsStoryPassed(id) && model.IsNodeInCurLine(chapterId, id);
        // A kind without a part of its own is marked as an achievement.
        const std::string_view part = NodePartOf(story->type);
        // A node without its mark still counts: the filter brings the story into view all the same.
        matches.push_back(id);
        SceneObject* mark =
            node->TryFind(fmt::format("{}/Favorability", part.empty() ? std::string_view("AchievementNode") : part));
        if (!mark) continue;
        // A story that lowers favor and has not been passed, for example, gets
        // "Storyline/favor_low_gray".
        const char* sprite = kind == FavorMark::Rise ? (bright ? "Storyline/favor_normal" : "Storyline/favor_gray")
                                                     : (bright ? "Storyline/favor_low" : "Storyline/favor_low_gray");
        if (SpritePtr found = AtlasTools::Instance().GetSprite(sprite)) mark->Require<Image>().SetSprite(found);
        mark->SetActive(show);
    }
    // Switching the filter off also forgets the character, so the next click on the filter offers
    // the first one again.
    if (!show) {
        favorId = 0;
        favorShow = false;
    }
    if (matches.empty()) {
        const std::string text = LocalizationExtension::LoadLanguage(StorylineWord::NoFavorStory);
        if (!text.empty()) ToastManager::Instance().ShowToast(text);
        return matches;
    }
    std::ranges::sort(matches);
    // The smallest id is the one brought into view: with matches 305 and 310, the map moves to
    // 305.
    locate_(matches.front());
    return matches;
}

}  // namespace reelpath
