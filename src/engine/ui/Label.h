// Shows a text. The text is taken literally unless the label is set to read markup (<color> and <alpha>), which is
// only for texts of the game's own.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace reelpath {

class Label : public Graphic {
public:
    static constexpr size_t kVerticesPerGlyph = 6;

    Label() { SetHitTarget(false); }

    const std::string& Text() const { return text_; }
    void SetText(std::string text) { Reshape(text_, std::move(text)); }
    void SetMarkup(bool markup) { Reshape(style_.markup, markup); }

    const FontAsset* Font() const { return style_.font; }
    void SetFont(const FontAsset* font) { Reshape(style_.font, font); }
    void SetBold(bool bold) { Reshape(style_.bold, bold); }
    void SetLineSpacing(float factor) { Reshape(style_.lineSpacing, factor); }
    // For a text that stays in one language, whatever the game's is.
    void SetLanguage(std::string tag) { Reshape(style_.language, std::move(tag)); }

    float FontSize() const { return style_.size; }
    void SetFontSize(float size) { Reshape(style_.size, size); }
    // Above 0, a text that overflows the rectangle shrinks as far as this size.
    void SetMinFontSize(float size) { Reshape(minFontSize_, size); }

    // Outline and shadow; null for neither.
    void SetFontMaterial(const FontMaterial* material) { Changes::Repaint(fontMaterial_, material); }

    // The point of the rectangle that the text keeps to: (0, 1) is top left.
    void SetAlignment(Vec2 alignment) { Reshape(alignment_, alignment); }
    void SetWrap(bool wrap) { Reshape(wrap_, wrap); }

    // On one line, and at the present width.
    float PreferredWidth() const { return Shaped().Measure(style_.size).x; }
    float PreferredHeight() const;
    std::optional<float> PreferredSize(int axis) const override { return axis ? PreferredHeight() : PreferredWidth(); }

    // Whether the text sticks out of the rectangle even at its smallest size.
    bool Overflows() const;

    const ShapedText& Shaped() const;

    // The glyphs that have ink, in the order of QuadVertices. Vertices that were set hold until the text is rebuilt.
    const std::vector<MeshVertex>& Vertices();
    void SetVertices(std::vector<MeshVertex> vertices);
    void RebuildMesh();

    void Paint(Painter& painter, const Box& box) override;

private:
    template <class T, class Value>
    void Reshape(T& field, Value&& value) {
        if (!Changes::Repaint(field, std::forward<Value>(value))) return;
        shaped_.reset();
        Object().MarkResized();
    }

    bool Fits(float fontSize, Vec2 room) const;
    float FittedFontSize(Vec2 room) const;
    void RefreshMesh(const Box& box);
    void PaintLayer(Painter& painter, std::optional<Color> color, Vec2 offset, Vec2 growAndBlur) const;

    std::string text_;
    TextStyle style_;
    float minFontSize_ = 0;
    const FontMaterial* fontMaterial_ = nullptr;
    Vec2 alignment_{0.5f};
    bool wrap_ = false;

    mutable std::optional<ShapedText> shaped_;
    mutable std::string shapedLanguage_;

    struct Mesh {
        Box box;
        Color color;
        float fontSize;
        std::vector<MeshVertex> vertices;
    };
    mutable std::optional<Mesh> mesh_;
};

}  // namespace reelpath
