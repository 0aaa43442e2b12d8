#include "story/StorylineForm.h"

namespace reelpath {

void StorylineForm::InitUI(int chapterId) {
    OnInit(UserData(chapterId));
}

void StorylineForm::UpdateInfo(int) {}

}  // namespace reelpath
