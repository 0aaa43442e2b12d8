#include "core/toolkit/WaitMark.h"

#include "engine/system/Clock.h"
#include "engine/ui/Label.h"

namespace reelpath {

void WaitMark::Awake() {
    if (!mark_) mark_ = Object().Find("Mark");
    SetShown(false);
}

// A wait that the player did not see begins anew when the screen comes back.
void WaitMark::OnDisable() {
    since_.reset();
    SetShown(false);
}

void WaitMark::Update() {
    if (!isWaiting || !isWaiting()) {
        since_.reset();
        return SetShown(false);
    }
    const double now = Clock::Get().UnscaledTime();
    if (!since_) since_ = now;
    if (now - *since_ + Clock::kTolerance >= delay) SetShown(true);
}

void WaitMark::SetShown(bool shown) {
    if (!mark_ || mark_->IsActive() == shown) return;
    // A screen may give all its labels a look of its own, such as a shadow for words over video; the mark is paper.
    if (shown) {
        for (Label* label : mark_->GetAllInTree<Label>()) label->SetFontMaterial(nullptr);
    }
    mark_->SetActive(shown);
}

}  // namespace reelpath
