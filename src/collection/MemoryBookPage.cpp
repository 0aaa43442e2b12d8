#include "collection/MemoryBookPage.h"

#include "collection/MemoryForm.h"

namespace reelpath {

void MemoryBookPage::Bind() {}

void MemoryBookPage::OpenMemory() {
    form_.Achievements().SetIdAchievement(0);
    form_.SetPageShow(MemoryForm::PageTag::Memory);
}

void MemoryBookPage::OnClickPreview() {}

void MemoryBookPage::CarouselPhoto() {}

void MemoryBookPage::StopCarouselPhoto() {}

void MemoryBookPage::OnClose() {}

}  // namespace reelpath
