// The collection screen's second page: a book with a spread per character. The left page is the character's profile
// with a photo that cycles through the unlocked portraits; the right page holds the six moments. Bookmarks turn to a
// character, and the player may drag the pages.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "collection/MemoryBookMoments.h"
#include "collection/MemoryBookProfile.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Signal.h"
#include "engine/ui/BookView.h"
#include "engine/ui/PageFlipper.h"

namespace reelpath {

class MemoryForm;

class MemoryBookPage {
public:
    explicit MemoryBookPage(MemoryForm& form);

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
    // Once a frame while the screen is open: a page that the player has begun to drag uncovers a spread drawn afresh.
    void Update();

    // The book and what turns its pages for code.
    BookView* Book() const { return book_.Get(); }

private:
    // Draws every spread, once per form instance, from the memories held since the menu.
    void SetMemoryInfo();
    // Spread n (from 1) becomes the one that the profile and the moments draw on.
    void SetMemoryLeftRight(int n);
    void DrawCharacter(const DRCharacter& character);
    // Draws the spreads on either side of the one in view, which a turn uncovers, from what is held now; the one
    // that a bookmark turns past them to stands in for the spread that its turn uncovers. The spread in view stays the
    // one drawn on.
    void DrawUncovered();
    void SetCharacterBtnState(int idx);
    void OnClickCharacterBtn(int k);
    void OnFlip(int spread);
    const DRCharacter* CurrentCharacter();

    MemoryForm& form_;
    bool bMemInited = true;
    Ref<SceneObject> root_;
    Ref<BookView> book_;
    Ref<PageFlipper> flipper_;
    Ref<SceneObject> btns_;
    Subscription flip_;

    int curCharacterIdx = 0;
    // While a bookmark turns one page towards a character further away: the spread that the page uncovers (from 1),
    // and the index of that character, whom it shows until the book lands on his own spread.
    std::optional<std::pair<int, int>> standIn_;
    // A turn had begun by the last frame.
    bool turnSeen_ = false;
    // The bookmarks by character id, in character order.
    std::vector<std::pair<int, Ref<SceneObject>>> dicCharacterBtn;
    MemoryBookProfile profile_;
    MemoryBookMoments moments_;
};

}  // namespace reelpath
