#include "collection/TitbitsPage.h"

#include "collection/MemoryForm.h"

namespace reelpath {

void TitbitsPage::Bind() {}

void TitbitsPage::OpenTitbits() {
    form_.Achievements().SetIdAchievement(0);
    form_.SetPageShow(MemoryForm::PageTag::Titbits);
}

void TitbitsPage::OnTitbitUnlock(const TitbitUnlockEventArgs&) {}

void TitbitsPage::OnClose() {}

}  // namespace reelpath
