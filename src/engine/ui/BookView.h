// A book that shows two pages side by side and turns one at a time with a curl: the page folds along a slanting line
// from the grabbed corner, shows its back (the next page) past the fold with a shade, reveals the page beneath and
// casts a shadow on it. The book's children are its
// pages, in order; spread n (from 1) shows pages 2n-1 on the left and 2n on the right, and the book places each page
// on its half. A turn is dragged by the pointer, or asked for by code (PageFlipper).
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/system/Signal.h"
#include "engine/ui/Control.h"
#include "engine/ui/HalfPlane.h"

namespace reelpath {

class BookPaint;

class BookView : public Control {
public:
    static constexpr float kTurnSeconds = 0.6f;  // for a whole page; a dragged page finishes the rest at that pace

    int SpreadCount() const;
    // From 1. Setting it ends a running turn at once, without the flip event or the turn's end call.
    int CurrentSpread() const { return spread_; }
    void SetCurrentSpread(int spread);

    // Shadows cast by the turning page on the pages beneath it.
    void SetShadow(bool shadow);
    // Transparent pages get no paper behind them while they turn, so what they leave clear shows what lies below.
    void SetTransparentPages(bool transparent);
    // Behind the pages that are not transparent.
    void SetPaperColor(Color color) { paperColor_ = color; }

    bool IsTurning() const { return turn_.has_value(); }
    // Of the running turn, from 0 (flat where it began) to 1 (turned over).
    float TurnProgress() const;

    // Turns one page forward (direction 1) or back (-1). Refused, with false, while a turn runs or when the book
    // cannot go further that way; `onEnd` then never runs. On completion the flip event comes first, then `onEnd`.
    bool Turn(int direction, std::function<void()> onEnd = {});

    // With the new current spread, after a page has been turned over by drag or by code.
    Signal<int> onFlip;

private:
    struct TurnState {
        int direction = 1;
        float progress = 0;
        float target = 1;
        bool held = false;  // by the pointer
        bool dragged = false;
        bool top = false;  // whether the top corner turns rather than the bottom one
        // How far the pointer has moved up since it pressed, in book units; the corner goes up and down with it, and
        // back to its path as the page settles after the pointer lets go.
        float pressY = 0;
        float shiftY = 0;
        float releasedAt = 0;  // progress
        std::function<void()> onEnd;
    };

    bool TakesPresses() const override { return false; }
    bool TakesDrags() const override { return IsInteractable(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnEnable() override { arranged_ = false; }
    void OnDisable() override;
    void Update() override;

    void CollectPages();
    SceneObject* PageAt(int index) const;
    // The pointer's distance from the spine, in book units, toward the side of the running turn.
    float ReachOf(const PointerEvent& event) const;
    void Finish();
    // Shows the pages and shades for the present spread and turn.
    void Arrange();
    // Where the running turn has taken the grabbed corner, in the turning page's terms (PageCurl).
    Vec2 CornerOfTurn() const;
    void PlacePage(SceneObject& page, int side, Vec2 shift = {0, 0}, float angle = 0,
                   std::optional<HalfPlane> cut = std::nullopt);
    BookPaint& MakePaint(const char* name);

    int spread_ = 1;
    bool shadow_ = true;
    bool transparentPages_ = false;
    Color paperColor_{1, 240 / 255.f, 188 / 255.f, 1};
    std::optional<TurnState> turn_;
    std::vector<Ref<SceneObject>> pages_;
    bool collected_ = false;
    bool arranged_ = false;
    // Paper behind the turning page and behind its back, and the shades over all.
    Ref<BookPaint> frontPaper_;
    Ref<BookPaint> backPaper_;
    Ref<BookPaint> shades_;
};

}  // namespace reelpath
