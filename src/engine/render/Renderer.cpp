/*
 * Turns batches into GL draw calls over one shared vertex buffer and one vertex layout. Both Draw
 * and Blit end in Submit, which picks material, scissor box, blending and texture for each run of
 * vertices. Drawing goes to the target set last, so SetTarget comes before Clear and Draw; Blit
 * sets its own and leaves it bound. Colours are premultiplied throughout.
 */
#include "engine/render/Renderer.h"

#include <cstddef>

#include <GLES3/gl3.h>

#include "engine/system/Window.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"

namespace reelpath {
namespace {

constexpr const char* kSpriteShader = "void main() { result = texture(_MainTex, uv) * tint; }";

// The red channel is a distance in em: 128 lies on the outline, 255 is _Spread inside it. `pixel`
// is the size of a screen pixel in em, so the soft edge stays about as wide on screen at any text
// size.
constexpr const char* kTextShader = R"(
uniform float _Spread;
uniform float _EmPerUv;
void main() {
    float inside = (texture(_MainTex, uv).r * 255.0 - 128.0) / 127.0 * _Spread + extra.x;
    float pixel = sqrt(length(dFdx(uv)) * length(dFdy(uv))) * _EmPerUv;
    float edge = pixel * 0.65 + extra.y;
    // The field ends at the spread; small or blurred text must have faded out by then.
    result = tint * smoothstep(-min(edge, _Spread - extra.x), edge, inside);
})";

// More idle temporary targets than this are freed.
constexpr size_t kSpareTargets = 6;

// Types other than float are normalized, so a tint byte of 255 reaches the shader as 1.0.
void DescribeAttribute(GLuint index, GLint size, GLenum type, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, type, type != GL_FLOAT, sizeof(Batch::Vertex), reinterpret_cast<void*>(offset));
}

}  // namespace

Renderer::Renderer()
    : white_(std::make_shared<Texture>(Bitmap{{1, 1}, {255, 255, 255, 255}})),
      spriteMaterial_(std::make_shared<Material>(std::make_shared<Shader>("sprite", kSpriteShader))),
      textMaterial_(std::make_shared<Material>(std::make_shared<Shader>("text", kTextShader))) {
    textMaterial_->SetFloat("_Spread", GlyphAtlas::kSpread);
    // The page's width in em, which turns a step in uv into a step in em.
    textMaterial_->SetFloat("_EmPerUv", static_cast<float>(GlyphAtlas::kPageSize) / GlyphAtlas::kPixelsPerEm);

    // One vertex buffer stays bound for the context's life.
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // The indices must match the layout locations in the vertex shader that Shader.cpp gives every
    // program.
    DescribeAttribute(0, 4, GL_FLOAT, offsetof(Batch::Vertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(Batch::Vertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Batch::Vertex, tint));
    DescribeAttribute(3, 2, GL_FLOAT, offsetof(Batch::Vertex, extra));
    // The source factor is one because colours already contain their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

void Renderer::SetTarget(RenderTarget* target) {
    if (target) return target->Bind();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, Window::Get().Size().x, Window::Get().Size().y);
}

void Renderer::Clear(Color color) {
    // White at alpha 0.5 clears to 0.5 in all four channels.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::Draw(const Batch& batch) {
    Submit(batch, 0);
}

void Renderer::Submit(const Batch& batch, int pass) {
    // All vertices go up at once; each draw below takes its own stretch, starting at `first`.
    glBufferData(GL_ARRAY_BUFFER, batch.vertices.size() * sizeof(Batch::Vertex), batch.vertices.data(), GL_STREAM_DRAW);
    glEnable(GL_SCISSOR_TEST);
    size_t first = 0;
    for (const auto& [state, vertexCount] : batch.draws) {
        // A material with a broken shader is replaced by the sprite material, so its shapes still
        // appear.
        if (state.material->Use(pass) || spriteMaterial_->Use(0)) {
            // Both corners are rounded before subtracting, so neighbouring clips meet without gap
            // or overlap: 10.4 to 20.6 becomes 10 to 21, 11 wide. An inverted clip becomes empty,
            // as GL rejects negative sizes.
            const PixelSize corner = glm::round(state.clip.min);
            const PixelSize size = glm::max(PixelSize(glm::round(state.clip.max)) - corner, 0);
            glScissor(corner.x, corner.y, size.x, size.y);
            (state.blend ? glEnable : glDisable)(GL_BLEND);
            // Has to follow Use, which binds textures of its own and leaves unit 0 active.
            glBindTexture(GL_TEXTURE_2D, state.texture->Id());
            glDrawArrays(GL_TRIANGLES, first, vertexCount);
        }
        // Skipped draws count too, or later ones would start at the wrong vertex.
        first += vertexCount;
    }
    // Clear obeys the scissor test as well, so leaving it on would confine the next Clear to the
    // last clip.
    glDisable(GL_SCISSOR_TEST);
}

void Renderer::Blit(const Texture& source, RenderTarget* destination, const MaterialPtr& material, int pass) {
    // `source` must be owned by a shared_ptr, or shared_from_this throws.
    const Batch::State state{.texture = source.shared_from_this(),
                             .material = material ? material : spriteMaterial_,
                             .clip = {{0, 0}, destination ? destination->Size() : Window::Get().Size()},
                             .blend = false};
    Batch batch;
    // The corners land at (-1, -1), (3, -1) and (-1, 3) in clip space, so the visible part spans
    // uv 0 to 1 exactly.
    for (const Vec2 uv : {Vec2(0, 0), Vec2(2, 0), Vec2(0, 2)}) {  // one triangle that covers the target
        batch.Add(state, {Vec4(uv * 2.f - 1.f, 0, 1), uv, {255, 255, 255, 255}, {0, 0}});
    }
    SetTarget(destination);
    Submit(batch, pass);
}

RenderTargetPtr Renderer::TemporaryTarget(PixelSize size) {
    // Texture raises its size in the same way; without this, a request for size 0 would never
    // match an existing target.
    size = glm::max(size, 1);
    // A count of 1 means that only the list still holds the target.
    const auto isIdle = [](const RenderTargetPtr& target) { return target.use_count() == 1; };
    for (const RenderTargetPtr& target : temporaryTargets_) {
        if (isIdle(target) && target->Size() == size) return target;
    }
    // Idle targets of other sizes are dropped together. Those in use stay, so the list can grow
    // past the limit.
    if (temporaryTargets_.size() >= kSpareTargets) std::erase_if(temporaryTargets_, isIdle);
    return temporaryTargets_.emplace_back(std::make_shared<RenderTarget>(size));
}

TexturePtr Renderer::GlyphPage(int page) {
    constexpr int kSize = GlyphAtlas::kPageSize;
    GlyphAtlas& atlas = FontLibrary::Get().Atlas();
    // Fills in every page up to the requested one: with one page present, asking for page 3
    // creates 1, 2 and 3.
    for (int next = std::ssize(glyphPages_); next <= page; ++next) {
        glyphPages_.push_back(std::make_shared<Texture>(PixelSize(kSize), Texture::Format::Gray));
        glyphPages_.back()->Upload(atlas.Pixels(next).data(), kSize, 0, kSize);
    }
    if (const auto [first, count] = atlas.TakeChangedRows(page); count > 0) {
        // A pixel is one byte here, so row `first` begins at first * kSize.
        glyphPages_[page]->Upload(&atlas.Pixels(page)[first * kSize], kSize, first, count);
    }
    return glyphPages_[page];
}

}  // namespace reelpath
