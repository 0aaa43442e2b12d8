/*
 * Shapes a text, turns it into vertices and paints these in layers. Two caches carry the work: the
 * shaped text, which the Reshape setters drop, and the mesh made from it for one box and colour.
 * Shaped drops the mesh whenever it shapes anew, so code that uses the mesh goes through
 * RefreshMesh first.
 */
#include "engine/ui/Label.h"

#include "engine/render/Renderer.h"
#include "engine/ui/MeshEffect.h"

namespace reelpath {

// A change of the library's language is noticed here, on the next use, without a call to the
// label. The reference holds until the text is shaped again.
const ShapedText& Label::Shaped() const {
    const std::string& language = FontLibrary::Get().Language();
    if (!shaped_ || shapedLanguage_ != language) {
        shaped_.emplace(text_, style_);
        shapedLanguage_ = language;
        mesh_.reset();
    }
    return *shaped_;
}

float Label::PreferredHeight() const {
    return Shaped().Measure(style_.size, wrap_ ? Rect().Width() : ShapedText::kNoWrap).y;
}

bool Label::Fits(float fontSize, Vec2 room) const {
    constexpr float kSlack = 0.5f;
    const Vec2 size = Shaped().Measure(fontSize, wrap_ ? room.x : ShapedText::kNoWrap);
    // A single line may be taller than its rectangle, since its height is mostly air.
    const bool oneLine = size.y < 2 * fontSize * style_.lineSpacing;
    return size.x <= room.x + kSlack && (oneLine || size.y <= room.y + kSlack);
}

// Shrinks by 4% a step and measures anew each time, since wrapped lines may break elsewhere at
// another size. From 20 with a minimum of 19 it tries 19.2 and then settles on 19, whether that
// fits or not. A minimum of 0 turns shrinking off.
float Label::FittedFontSize(Vec2 room) const {
    float size = style_.size;
    while (minFontSize_ > 0 && size > minFontSize_ && !Fits(size, room)) size = std::max(size * 0.96f, minFontSize_);
    return size;
}

bool Label::Overflows() const {
    return !Fits(FittedFontSize(Rect().Size()), Rect().Size());
}

void Label::RefreshMesh(const Box& box) {
    // Must come before the test below, as it may drop the mesh.
    const ShapedText& shaped = Shaped();
    // Font size, alignment and wrapping need no comparison: their setters drop the shaped text,
    // and the mesh goes with it.
    if (mesh_ && mesh_->box == box && mesh_->color == GetColor()) return;

    mesh_ = Mesh{box, GetColor(), FittedFontSize(box.Size()), {}};
    for (const PlacedGlyph& glyph : shaped.Place(mesh_->fontSize, box, alignment_, wrap_)) {
        Color color = glyph.color.value_or(GetColor().WithAlpha(1));
        // The label's alpha fades marked-up glyphs as well: 0.5 on the glyph and 0.5 on the label
        // give 0.25.
        color.a = glyph.alpha.value_or(color.a) * GetColor().a;
        for (MeshVertex vertex : QuadVertices(glyph.quad, glyph.uv, color)) {
            vertex.page = glyph.page;
            mesh_->vertices.push_back(vertex);
        }
    }
    // Effects run once per rebuild, not per frame. Nothing here notices a change in an effect
    // itself; RebuildMesh is the way to apply one.
    for (MeshEffect* effect : Object().GetAll<MeshEffect>()) {
        if (effect->IsEnabled()) effect->ModifyMesh(mesh_->vertices);
    }
}

const std::vector<MeshVertex>& Label::Vertices() {
    RefreshMesh(Rect().LocalBox());
    return mesh_->vertices;
}

void Label::SetVertices(std::vector<MeshVertex> vertices) {
    // Gives the mesh its present box and colour, so that the next Paint with the same ones keeps
    // the new vertices.
    RefreshMesh(Rect().LocalBox());
    mesh_->vertices = std::move(vertices);
    Changes::MarkPicture();
}

void Label::RebuildMesh() {
    mesh_.reset();
    RefreshMesh(Rect().LocalBox());
    Changes::MarkPicture();
}

void Label::Paint(Painter& painter, const Box& box) {
    if (text_.empty() || GetColor().a <= 0) return;
    RefreshMesh(box);
    // Whole layers, one over the other, so that no glyph's outline covers its neighbour.
    if (const FontMaterial* look = fontMaterial_) {
        PaintLayer(painter, look->shadowColor, look->shadowOffset * mesh_->fontSize,
                   {look->shadowWidth, look->shadowSoftness});
        PaintLayer(painter, look->outlineColor, {0, 0}, {look->outlineWidth, 0});
    }
    // Without a colour of its own the layer keeps the colours of the vertices.
    PaintLayer(painter, std::nullopt, {0, 0}, {0, 0});
}

void Label::PaintLayer(Painter& painter, std::optional<Color> color, Vec2 offset, Vec2 growAndBlur) const {
    if (color && color->a <= 0) return;
    Renderer& renderer = Renderer::Get();
    int page = -1;
    for (MeshVertex vertex : mesh_->vertices) {
        // Selects a texture when the page changes; the -1 makes the first vertex do so too.
        if (std::exchange(page, vertex.page) != vertex.page) {
            painter.Use(renderer.GlyphPage(page), renderer.TextMaterial());
        }
        // The vertex's alpha still counts, so a faded glyph fades its outline and shadow.
        if (color) vertex.color = color->WithAlpha(color->a * vertex.color.a);
        vertex.position += offset;
        painter.AddVertex(vertex, growAndBlur);
    }
}

}  // namespace reelpath
