/*
 * Answers questions about a drama from its table row and from what the player has done in it,
 * without keeping any state. PlayRecord turns a finished drama into the server's message, and the
 * other functions find the chapter's end, the counter change, the second of the task and an
 * option's lock. Where a row is absent, most results have an empty value for it.
 */
#include "play/PlayRules.h"

#include <algorithm>
#include <cmath>

#include "core/DataTableExtension.h"
#include "core/content/RowRules.h"
#include "net/PlayerDataModel.h"

namespace reelpath {

std::optional<v1::PassDrama> PlayRecord(const DRDrama& drama, const DramaPlay& play) {
    v1::PassDrama record;
    record.set_drama_id(drama.Id);
    // Each kind of task fills in only its own part of the record; plain playback and a special
    // chat send the drama's id alone.
    switch (drama.task) {
        case TaskEnum::PurePlayback:
        case TaskEnum::SpecialChat: return record;
        case TaskEnum::DirectOpt:
        case TaskEnum::EmptySceneOpt: record.set_opt_id(play.optIdx); return record;
        case TaskEnum::CollectClues:
            record.mutable_clue()->mutable_clue_ids()->Add(play.opt_clue_ids.begin(), play.opt_clue_ids.end());
            return record;
        case TaskEnum::QTE:
            record.mutable_qte()->mutable_qte_ids()->Add(play.qteComIds.begin(), play.qteComIds.end());
            return record;
        case TaskEnum::SingleChat:
        case TaskEnum::MultiChat: *record.mutable_app_messages() = play.reqChatData; return record;
    }
    return std::nullopt;
}

std::optional<CombinationEnum> GetCombinationType(const DRDrama* drama) {
    const DRStory* story = drama ? FindRow<DRStory>(drama->storyId) : nullptr;
    return story ? std::optional(story->combination) : std::nullopt;
}

bool IsChapterEndDrama(const DRDrama& drama) {
    return PlayerDataModel::IsChapterEndStory(PlayerDataModel::GetStoryChapterId(drama.storyId), drama.storyId);
}

bool HasOptions(const DRDrama& drama) {
    return drama.task == TaskEnum::DirectOpt || drama.task == TaskEnum::EmptySceneOpt;
}

std::optional<UIFormId> ChapterEndScreen(const DRStory* story, const DRChapter* chapter) {
    // The story's own ending goes first, so it is found even when the chapter's row is null.
    if (story && story->endingID > 0) return UIFormId::EndingForm;
    if (!chapter) return std::nullopt;
    return chapter->type == ChapterType::Ending ? UIFormId::EndingForm : UIFormId::ChapterEndForm;
}

int GetComValueChangeNum(const DRDrama& drama) {
    const std::optional<DramaReward> reward = DramaReward::Of(drama);
    return reward && reward->kind == DramaReward::Kind::Counter ? reward->change : 0;
}

// A clip of whole seconds never plays in the second that its duration names, so the last one that it plays in is the
// one before.
int TriggerSecond(const DRDrama& drama, double duration) {
    // With triggerTime 30, a clip of 20 seconds gives 19 and one of 20.4 gives 20. An unknown
    // duration, zero or less, falls back to triggerTime.
    if (duration <= 0 || duration > drama.triggerTime) return drama.triggerTime;
    return std::max(0, static_cast<int>(std::ceil(duration)) - 1);
}

std::vector<int> UnlockCondition(const DRDrama& drama, int option) {
    const OptionLock lock = OptionLock::Of(drama, option).value_or(OptionLock());
    if (lock.achievementId > 0) return {lock.achievementId};
    // A character without a level above zero sets no condition.
    if (lock.characterId > 0 && lock.level > 0) return {lock.characterId, lock.level};
    return {};
}

}  // namespace reelpath
