// Cuts everything below its object, for the eye and for the pointer, to the object's bounds on screen.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Changes.h"
#include "engine/scene/Component.h"
#include "engine/system/Math.h"
#include "engine/ui/HalfPlane.h"

namespace reelpath {

class Mask : public Component {
public:
    // A part of the object's rectangle, in its local space, to cut to instead; unlike the whole rectangle it cuts the
    // object's own graphic too. A book uses it to show the strip of a page that is not folded over.
    const std::optional<Box>& Area() const { return area_; }
    void SetArea(std::optional<Box> area) { Changes::Repaint(area_, area); }

    // Straight cuts in the object's local space that trim its own graphic and everything below it, besides the
    // rectangle or area; any slant, so that a book can show a page up to a slanting fold.
    const std::vector<HalfPlane>& Cuts() const { return cuts_; }
    void SetCuts(std::vector<HalfPlane> cuts) { Changes::Repaint(cuts_, std::move(cuts)); }

private:
    std::optional<Box> area_;
    std::vector<HalfPlane> cuts_;
};

}  // namespace reelpath
