// Decides how many pixels a unit of the root canvas beside it is, so that one layout serves every screen.
#pragma once

#include <cmath>

#include "engine/scene/Changes.h"
#include "engine/scene/Component.h"
#include "engine/system/Math.h"

namespace reelpath {

class CanvasScaler : public Component {
public:
    enum class MatchMode {
        MatchWidthOrHeight,
        // The canvas is never smaller than the reference in either direction.
        Expand,
    };

    Vec2 ReferenceResolution() const { return reference_; }
    void SetReferenceResolution(Vec2 size) { Changes::Relayout(reference_, glm::max(size, 1.f)); }

    void SetMatchMode(MatchMode mode) { Changes::Relayout(mode_, mode); }

    // At 0 the canvas has the reference's width, at 1 its height.
    float Match() const { return match_; }
    void SetMatch(float match) { Changes::Relayout(match_, Clamp01(match)); }

    float ScaleFactor(Vec2 screen) const {
        const Vec2 ratio = screen / reference_;
        if (mode_ == MatchMode::Expand) return std::min(ratio.x, ratio.y);
        return std::pow(ratio.x, 1 - match_) * std::pow(ratio.y, match_);
    }

private:
    Vec2 reference_{1920, 1080};
    MatchMode mode_ = MatchMode::Expand;
    float match_ = 0;
};

}  // namespace reelpath
