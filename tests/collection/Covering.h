// What lies over the words of a screen: a picture or another text that is drawn after a label, outside the label's
// own branch, and meets the lines of its text anywhere across the label's width. A badge over a caption is such a
// thing; a label on its own background, or a line drawn under its text, is not.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/render/Camera.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "playtest/Widgets.h"

namespace reelpath {

namespace covering {

// Less than this many pixels each way is a touch, not a cover.
constexpr float kTouch = 1;

inline bool Draws(const Graphic& graphic) {
    if (!Widgets::IsVisible(graphic.Object()) || graphic.GetColor().a <= 0) return false;
    if (const auto* label = dynamic_cast<const Label*>(&graphic)) return !label->Text().empty();
    if (const auto* image = dynamic_cast<const Image*>(&graphic)) return image->GetSprite() != nullptr;
    return true;
}

// The glyphs' quads carry a margin for the distance field; what is left inside it is the ink.
inline std::optional<Box> InkOf(Label& label) {
    const std::vector<MeshVertex>& vertices = label.Vertices();
    std::optional<Box> ink;
    for (size_t first = 0; first + Label::kVerticesPerGlyph <= vertices.size(); first += Label::kVerticesPerGlyph) {
        Box quad{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        Box uv = quad;
        for (size_t i = first; i < first + Label::kVerticesPerGlyph; ++i) {
            quad = {glm::min(quad.min, vertices[i].position), glm::max(quad.max, vertices[i].position)};
            uv = {glm::min(uv.min, vertices[i].uv), glm::max(uv.max, vertices[i].uv)};
        }
        const float atlasPixels = (uv.max.x - uv.min.x) * GlyphAtlas::kPageSize;
        if (atlasPixels <= 0) continue;
        const float margin = (GlyphAtlas::kSpreadPixels + 1) * (quad.max.x - quad.min.x) / atlasPixels;
        const Box glyph{quad.min + margin, quad.max - margin};
        ink = ink ? Box{glm::min(ink->min, glyph.min), glm::max(ink->max, glyph.max)} : glyph;
    }
    return ink;
}

// On screen, in pixels: the ink of a label's glyphs, and the whole rectangle of anything else.
inline std::optional<Box> DrawnBox(Graphic& graphic) {
    auto* label = dynamic_cast<Label*>(&graphic);
    if (!label) return Widgets::ScreenBox(graphic.Object());
    const std::optional<Box> ink = InkOf(*label);
    const Camera* camera = Canvas::CameraOf(graphic.Object());
    if (!ink || !camera) return std::nullopt;
    return Camera::Project(camera->WorldToClip() * graphic.Rect().LocalToWorld(), camera->ScreenSize(), *ink);
}

inline bool Meet(const Box& a, const Box& b) {
    const Vec2 overlap = glm::min(a.max, b.max) - glm::max(a.min, b.min);
    return overlap.x >= kTouch && overlap.y >= kTouch;
}

}  // namespace covering

// As "OVER covers LABEL "TEXT"", one line for each pair.
inline std::vector<std::string> CoveredLabels(const SceneObject& form) {
    using namespace covering;
    std::vector<Graphic*> drawn;
    for (Graphic* graphic : form.GetAllInTree<Graphic>()) {
        if (Draws(*graphic)) drawn.push_back(graphic);
    }
    std::vector<std::string> covered;
    for (size_t i = 0; i < drawn.size(); ++i) {
        auto* label = dynamic_cast<Label*>(drawn[i]);
        const std::optional<Box> ink = label ? DrawnBox(*label) : std::nullopt;
        if (!ink) continue;
        // Across the whole width of the label, which a longer text in another language may fill.
        const Box box = Widgets::ScreenBox(label->Object());
        const Box lines{{box.min.x, ink->min.y}, {box.max.x, ink->max.y}};
        // What comes later in the tree is drawn over it.
        for (size_t j = i + 1; j < drawn.size(); ++j) {
            const SceneObject& over = drawn[j]->Object();
            if (over.IsWithin(label->Object()) || label->Object().IsWithin(over)) continue;
            const std::optional<Box> drawnBox = DrawnBox(*drawn[j]);
            if (drawnBox && Meet(lines, *drawnBox))
                covered.push_back(
                    fmt::format("{} covers {} \"{}\"", over.Path(), label->Object().Path(), label->Text()));
        }
    }
    return covered;
}

}  // namespace reelpath
