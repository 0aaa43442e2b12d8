// Turns the pages of a book for code: one page forward or back, with a call when the page is over. With automatic
// start it turns the book through to its end on its own once it is shown.
#pragma once

#include <functional>

#include "engine/ui/BookView.h"

namespace reelpath {

class PageFlipper : public Component {
public:
    // The book on the flipper's own object when none is given.
    void SetBook(Ref<BookView> book) { book_ = std::move(book); }
    BookView& Book() const;

    void SetAutoStart(bool autoStart) { autoStart_ = autoStart; }

    // False, and `onEnd` never runs, while a page is turning or when the book is at that end; the book's flip event
    // comes before `onEnd`.
    bool FlipForward(std::function<void()> onEnd = {}) { return Book().Turn(1, std::move(onEnd)); }
    bool FlipBack(std::function<void()> onEnd = {}) { return Book().Turn(-1, std::move(onEnd)); }

private:
    void Start() override;
    void TurnOn();

    Ref<BookView> book_;
    bool autoStart_ = false;
};

}  // namespace reelpath
