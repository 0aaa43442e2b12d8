// The collection screen's second page: a book with a spread per character. The left page is the character's profile
// with a photo that cycles through the unlocked portraits; the right page holds the six moments. Bookmarks turn to a
// character, and the player may drag the pages.
#pragma once

#include "engine/scene/SceneObject.h"

namespace reelpath {

class MemoryForm;

class MemoryBookPage {
public:
    explicit MemoryBookPage(MemoryForm& form) : form_(form) {}

    // When the form is first created: finds the book below "MemoryOfTVSeriesUI" and subscribes to its flip event.
    void Bind();
    void OpenMemory();
    // Bound in the layout to the photo.
    void OnClickPreview();
    // The frame restarts the carousel when the portrait preview closes, and stops it on every tab change.
    void CarouselPhoto();
    void StopCarouselPhoto();
    // The form's close: back to the first character, carousel stopped.
    void OnClose();

private:
    MemoryForm& form_;
    bool bMemInited = true;
};

}  // namespace reelpath
