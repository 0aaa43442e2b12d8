// Colours each glyph of the label beside it with a gradient, and can put a shadow under the text. A change of a field
// shows when the label's mesh is next rebuilt.
#pragma once

#include "engine/ui/MeshEffect.h"

namespace reelpath {

// Horizontal and Vertical are the way that the bands of colour lie: Horizontal has `topColor` at the top.
enum class GradientDirection { Horizontal, Vertical, LeftUpToRightDown, LeftDownToRightUp };

class TextGradient : public MeshEffect {
public:
    void ModifyMesh(std::vector<MeshVertex>& vertices) override;

    Color topColor = Color::White();
    Color bottomColor = Color::Black();
    GradientDirection gradientDirection = GradientDirection::Horizontal;

    // The shadow.
    bool useEffect = false;
    Color effectColor{0, 0, 0, 0.5f};
    Vec2 effectDistance{1, -1};

private:
    static constexpr size_t DefautlVertexNumPerFont = 6;

    void OnEnable() override { RebuildLabel(); }
    void OnDisable() override;
    void RebuildLabel();
    void AddShadow(std::vector<MeshVertex>& vertices) const;
};

}  // namespace reelpath
