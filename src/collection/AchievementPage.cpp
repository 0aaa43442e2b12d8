#include "collection/AchievementPage.h"

#include "collection/MemoryForm.h"

namespace reelpath {

void AchievementPage::Bind() {}

void AchievementPage::OpenAchievement() {
    form_.SetPageShow(MemoryForm::PageTag::Achievement);
}

void AchievementPage::OnClickCloseTips() {}

void AchievementPage::OnClose() {}

}  // namespace reelpath
