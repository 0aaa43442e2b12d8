// Overrides or limits the size that its object asks of a layout group or size fitter, or keeps it out of the group.
#pragma once

#include <limits>
#include <optional>

#include "engine/scene/Changes.h"
#include "engine/scene/Component.h"
#include "engine/system/Math.h"

namespace reelpath {

class LayoutElement : public Component {
public:
    const std::optional<float>& Preferred(int axis) const { return preferred_[axis]; }
    void SetPreferredWidth(float width) { Changes::Relayout(preferred_[0], width); }
    void SetPreferredHeight(float height) { Changes::Relayout(preferred_[1], height); }

    float Limited(int axis, float size) const { return std::max(std::min(size, max_[axis]), min_[axis]); }
    void SetMinSize(Vec2 size) { Changes::Relayout(min_, size); }
    void SetMaxWidth(float width) { Changes::Relayout(max_.x, width); }

    bool IgnoresLayout() const { return ignoresLayout_; }
    void SetIgnoresLayout(bool ignores) { Changes::Relayout(ignoresLayout_, ignores); }

private:
    std::optional<float> preferred_[2];
    Vec2 min_{0};
    Vec2 max_{std::numeric_limits<float>::infinity()};
    bool ignoresLayout_ = false;
};

}  // namespace reelpath
