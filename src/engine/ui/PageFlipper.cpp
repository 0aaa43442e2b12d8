#include "engine/ui/PageFlipper.h"

namespace reelpath {

BookView& PageFlipper::Book() const {
    return book_ ? *book_ : Object().Require<BookView>();
}

void PageFlipper::Start() {
    if (autoStart_) TurnOn();
}

void PageFlipper::TurnOn() {
    // Held weakly: the flipper may be gone by the time the page is over.
    FlipForward([self = Ref<PageFlipper>(*this)] {
        if (self && self->IsRunning()) self->TurnOn();
    });
}

}  // namespace reelpath
