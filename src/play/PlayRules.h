// What the play screen reads out of a drama's row, and the record of a drama that it sends to the server.
#pragma once

#include <optional>
#include <vector>

#include "api/Messages.h"
#include "core/GameEvents.h"
#include "core/content/Rows.h"
#include "core/form/UIFormId.h"

namespace reelpath {

// What the player has done in the drama on screen.
struct DramaPlay {
    // Keeps the last choice until the next one.
    int optIdx = 0;
    std::vector<int> opt_clue_ids;
    // The prompts that were hit.
    std::vector<int> qteComIds;
    v1::TeamMessage reqChatData;
    ChatEventArgs::MessageIds reqMsgIds;
};

// None for a task that the game does not know.
std::optional<v1::PassDrama> PlayRecord(const DRDrama& drama, const DramaPlay& play);

// None without a drama or its story's row.
std::optional<CombinationEnum> GetCombinationType(const DRDrama* drama);
bool IsChapterEndDrama(const DRDrama& drama);
bool HasOptions(const DRDrama& drama);

// The screen that follows the end of a chapter at `story`, with `chapter` the row of its chapter (each null when it has
// none); none when no row says which.
std::optional<UIFormId> ChapterEndScreen(const DRStory* story, const DRChapter* chapter);

// By how much the drama changes its combination's value.
int GetComValueChangeNum(const DRDrama& drama);

// The whole second at which the drama's task begins: the last one of a clip that is too short for `triggerTime`.
int TriggerSecond(const DRDrama& drama, double duration);

// An achievement's id, or a character's id and a favor level. Empty when the option names neither.
std::vector<int> UnlockCondition(const DRDrama& drama, int option);

}  // namespace reelpath
