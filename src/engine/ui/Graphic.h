// Base of the components that draw into their object's rectangle. An object has at most one.
#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Painter.h"

namespace reelpath {

class Graphic : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { Changes::Repaint(color_, color); }
    void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }

    // Whether the pointer stops here, so that what lies beneath does not get it.
    bool IsHitTarget() const { return hitTarget_; }
    void SetHitTarget(bool hitTarget) { Changes::Repaint(hitTarget_, hitTarget); }
    // Moves the edges of the area that takes the pointer inwards from the rectangle's; a negative inset widens it.
    const Insets& HitInsets() const { return hitInsets_; }
    void SetHitInsets(Insets insets) { hitInsets_ = insets; }

    // Null is the plain look.
    const MaterialPtr& GetMaterial() const { return material_; }
    void SetMaterial(MaterialPtr material) { Changes::Repaint(material_, std::move(material)); }

    // Along x (0) or y (1); a height may depend on the present width.
    virtual std::optional<float> PreferredSize(int /*axis*/) const { return std::nullopt; }

    // `box` is the object's rectangle in its local space.
    virtual void Paint(Painter& painter, const Box& box) = 0;

private:
    Color color_;
    bool hitTarget_ = true;
    Insets hitInsets_;
    MaterialPtr material_;
};

}  // namespace reelpath
