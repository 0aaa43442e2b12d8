/*
 * Measures and places the children of a row or column, one axis at a time. WantedSize measures one
 * child; ContentSize adds these sizes along the line or takes the largest across it, and Arrange
 * places the children by them or by equal shares.
 */
#include "engine/ui/LinearLayout.h"

#include <numeric>

#include "engine/ui/SizeFitter.h"

namespace reelpath {

float LinearLayout::WantedSize(const SceneObject& member, int axis) const {
    const auto* fitter = member.Get<SizeFitter>();
    const bool keepsSize = childSize_[axis] == ChildSize::Own && !(fitter && fitter->Fits(axis));
    return keepsSize ? member.Rect().Size()[axis] : AutoLayout::PreferredSize(member, axis);
}

float LinearLayout::ContentSize(int axis) const {
    const std::vector<SceneObject*> members = Members();
    float total = axis == direction_ ? Gaps(members.size()) : 0;
    for (const SceneObject* member : members) {
        const float size = WantedSize(*member, axis);
        total = axis == direction_ ? total + size : std::max(total, size);
    }
    return total;
}

void LinearLayout::Arrange(int axis) {
    const std::vector<SceneObject*> members = Members();
    if (members.empty()) return;
    const bool along = axis == direction_;
    // Three children in 100 units with a spacing of 5 get (100 - 10) / 3 = 30 each. The return
    // above prevents a division by zero.
    const float share = along ? (InnerSize(axis) - Gaps(members.size())) / members.size() : InnerSize(axis);

    std::vector<float> sizes(members.size(), share);
    if (childSize_[axis] != ChildSize::Fill) {
        std::ranges::transform(members, sizes.begin(), [&](auto* member) { return WantedSize(*member, axis); });
    }

    // Counts the gaps too, so the line is aligned as one block.
    float next = AlignedStart(axis, std::accumulate(sizes.begin(), sizes.end(), Gaps(members.size())));
    for (size_t i = 0; i < members.size(); ++i) {
        Place(*members[i], axis, along ? next : AlignedStart(axis, sizes[i]), sizes[i]);
        next += sizes[i] + spacing_;
    }
}

}  // namespace reelpath
