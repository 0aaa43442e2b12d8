// Where a scene object is: a rectangle anchored in its parent's, then turned and scaled about its pivot.
// An object's local space has its origin at the pivot.
#pragma once

#include "engine/scene/Changes.h"
#include "engine/system/Math.h"

namespace reelpath {

class SceneObject;

class RectTransform {
public:
    // Anchors are fractions of the parent's rectangle; where they differ, the rectangle stretches with it.
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchors(Vec2 both) { SetAnchors(both, both); }

    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot) { Resize(pivot_, pivot); }

    // The pivot's distance from its place between the anchors.
    Vec2 AnchoredPosition() const { return position_; }
    void SetAnchoredPosition(Vec2 position) { Changes::Repaint(position_, position); }
    float Z() const { return z_; }
    void SetZ(float z) { Changes::Repaint(z_, z); }

    // How much larger the rectangle is than the span of its anchors.
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 delta) { Resize(sizeDelta_, delta); }

    // The corners' distances from their anchors.
    Vec2 OffsetMin() const { return position_ - sizeDelta_ * pivot_; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta_; }
    void SetOffsets(Vec2 min, Vec2 max);

    // Fills the parent.
    void Stretch();

    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
    void SetSize(int axis, float size);
    void SetWidth(float width) { SetSize(0, width); }
    void SetHeight(float height) { SetSize(1, height); }

    Vec3 Scale() const { return scale_; }
    void SetScale(Vec3 scale) { Changes::Repaint(scale_, scale); }

    // Degrees about x, y and z.
    void SetRotation(Vec3 degrees) { Changes::Repaint(rotation_, degrees); }

    Box LocalBox() const { return BoxOfSize(Size()); }
    Mat4 LocalToWorld() const;
    Vec3 WorldPosition() const { return LocalToWorld()[3]; }
    void SetWorldPosition(Vec3 position);

    // The same two, for a walk down the tree that already knows the parent's.
    Box LocalBox(const Box& parent) const { return BoxOfSize(parent.Size() * (anchorMax_ - anchorMin_) + sizeDelta_); }
    Mat4 Compose(const Mat4& parentMatrix, const Box& parent) const;

private:
    friend class SceneObject;

    void Resize(Vec2& field, Vec2 value);
    Box BoxOfSize(Vec2 size) const { return {-pivot_ * size, (1.f - pivot_) * size}; }
    Vec2 AnchorSpan() const;
    Vec2 AnchorPoint(const Box& parent) const { return parent.At(anchorMin_ + (anchorMax_ - anchorMin_) * pivot_); }

    SceneObject* owner_ = nullptr;
    const RectTransform* parent_ = nullptr;
    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    Vec2 position_{0};
    Vec2 sizeDelta_{0};
    float z_ = 0;
    Vec3 scale_{1};
    Vec3 rotation_{0};
};

}  // namespace reelpath
