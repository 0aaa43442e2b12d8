// Where the parts of a turning page lie: the grabbed corner is carried to a new place, the page folds along the line
// halfway between where the corner was and where it is, and what lies past that line is laid over, mirrored. Plain
// values, for a page on the right of the spine: x runs from the spine (0) to the page's outer edge (`width`), y from
// -height/2 to height/2. A page turning from the left is the mirror image.
#pragma once

#include "engine/ui/HalfPlane.h"

namespace reelpath {

struct PageCurl {
    float width = 0;
    float height = 0;
    Vec2 grabbed{0, 0};  // the corner as it lies flat
    Vec2 corner{0, 0};   // where it has come to
    // Keeps the part of the page that still lies flat; its normal has unit length, so its value is a distance.
    HalfPlane flat;
    Polygon lying;     // the part still flat
    Polygon lifted;    // the part past the fold, where it was: there the page beneath shows
    Polygon laidOver;  // the same part turned over, where it is now

    bool IsFolded() const { return !lifted.empty(); }
    // The signed distance from the fold, negative on the flat side.
    float FromFold(Vec2 point) const { return -flat.Value(point); }
};

// Folds a page with its bottom (`top` false) or top corner carried toward `wanted`. The corner goes no further than
// the page can reach while its spine stays put.
PageCurl CurlPage(float width, float height, bool top, Vec2 wanted);

// Where a turn by code carries the corner at progress 0 to 1: across the page to the far side, lifted a little toward
// the middle on the way so that the page curls rather than swings flat.
Vec2 CornerPath(float width, float height, bool top, float progress);

}  // namespace reelpath
