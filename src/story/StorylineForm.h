// The story map of one chapter: its stories as a graph, the player's progress, rewards and badges.
#pragma once

#include "core/form/UGuiForm.h"

namespace reelpath {

class StorylineForm : public UGuiForm {
public:
    // For a copy of the map outside the form framework, as the ending screen draws behind itself.
    void InitUI(int chapterId);
    void UpdateInfo(int chapterId);
};

}  // namespace reelpath
