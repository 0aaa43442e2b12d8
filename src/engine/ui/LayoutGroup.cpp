/*
 * Chooses the children that a group arranges and places them one axis at a time.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/LayoutElement.h"

namespace reelpath {

std::vector<SceneObject*> LayoutGroup::Members() const {
    std::vector<SceneObject*> members = Object().Children();
    std::erase_if(members, [](const SceneObject* child) {
        const auto* element = child->Get<LayoutElement>();
        return !child->IsActive() || (element && element->IgnoresLayout());
    });
    return members;
}

float LayoutGroup::AlignedStart(int axis, float contentSize) const {
    const float spare = InnerSize(axis) - contentSize;
    return axis == 0 ? padding_.left + spare * alignment_.x : padding_.top + spare * (1 - alignment_.y);
}

void LayoutGroup::Place(SceneObject& member, int axis, float start, float size) {
    RectTransform& rect = member.Rect();
    rect.SetAnchors({0, 1});
    rect.SetSize(axis, size);
    Vec2 position = rect.AnchoredPosition();
    // Anchored to the top, lower means more negative: start 10, height 20 and pivot 0.5 give -20.
    position[axis] = axis == 0 ? start + size * rect.Pivot().x : -start - size * (1 - rect.Pivot().y);
    rect.SetAnchoredPosition(position);
}

}  // namespace reelpath
