/*
 * Works out sizes and matrices from the anchors at each call and caches nothing, so Size and
 * LocalToWorld may climb through the parents, and a change to a parent needs no notice to its
 * children. Setters that affect the size go through Resize, which marks the owner for layout only
 * when Repaint returns true.
 */
#include "engine/scene/RectTransform.h"

#include <glm/gtx/euler_angles.hpp>
#include <glm/matrix.hpp>

#include "engine/scene/SceneObject.h"

namespace reelpath {

void RectTransform::Resize(Vec2& field, Vec2 value) {
    if (Changes::Repaint(field, value)) owner_->MarkResized();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Resize(anchorMin_, min);
    Resize(anchorMax_, max);
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    // Needs the new size delta, so it comes second. Offsets (10, 10) and (-10, -10) give a delta
    // of -20 on both axes and, with the pivot at 0.5, a position of 10 - 20 * 0.5 = 0.
    SetAnchoredPosition(min + sizeDelta_ * pivot_);
}

void RectTransform::Stretch() {
    SetAnchors({0, 0}, {1, 1});
    SetOffsets({0, 0}, {0, 0});
}

Vec2 RectTransform::AnchorSpan() const {
    if (!parent_ || anchorMin_ == anchorMax_) return {0, 0};
    return parent_->Size() * (anchorMax_ - anchorMin_);
}

Vec2 RectTransform::Size() const {
    return AnchorSpan() + sizeDelta_;
}

void RectTransform::SetSize(int axis, float size) {
    Vec2 delta = sizeDelta_;
    delta[axis] = size - AnchorSpan()[axis];
    SetSizeDelta(delta);
}

Mat4 RectTransform::Compose(const Mat4& parentMatrix, const Box& parent) const {
    const Vec2 place = AnchorPoint(parent) + position_;
    Mat4 matrix = parentMatrix;
    // Moves along the parent's axes, so it must come before the turn and the scale change them.
    matrix[3] += matrix[0] * place.x + matrix[1] * place.y + matrix[2] * z_;
    if (rotation_ != Vec3(0)) {
        const Vec3 angles = glm::radians(rotation_);
        matrix *= glm::eulerAngleYXZ(angles.y, angles.x, angles.z);
    }
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale_[axis];
    return matrix;
}

Mat4 RectTransform::LocalToWorld() const {
    return parent_ ? Compose(parent_->LocalToWorld(), parent_->LocalBox()) : Compose(Mat4(1), Box{});
}

void RectTransform::SetWorldPosition(Vec3 position) {
    const Mat4 parentMatrix = parent_ ? parent_->LocalToWorld() : Mat4(1);
    if (glm::determinant(parentMatrix) == 0) return;  // a parent scaled to nothing has no other place to offer
    const Vec4 local = glm::inverse(parentMatrix) * Vec4(position, 1);
    SetAnchoredPosition(Vec2(local) - AnchorPoint(parent_ ? parent_->LocalBox() : Box{}));
    SetZ(local.z);
}

}  // namespace reelpath
