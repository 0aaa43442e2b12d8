#include "engine/ui/Painter.h"

#include "engine/render/Renderer.h"

namespace reelpath {

std::array<MeshVertex, 6> QuadVertices(const Box& box, const Box& uv, Color color) {
    const auto corner = [&](bool right, bool top) {
        const glm::bvec2 far(right, top);
        return MeshVertex{glm::mix(box.min, box.max, far), glm::mix(uv.min, uv.max, far), color};
    };
    return {corner(0, 1), corner(1, 1), corner(1, 0), corner(1, 0), corner(0, 0), corner(0, 1)};
}

void Painter::Use(const TexturePtr& texture, const MaterialPtr& material) {
    state_.texture = texture ? texture : Renderer::Get().White();
    state_.material = material ? material : Renderer::Get().SpriteMaterial();
    state_.textureStamp = state_.texture->Stamp();
    state_.materialStamp = state_.material->Stamp();
}

void Painter::AddQuad(const Box& box, const Box& uv, Color color) {
    if (box.IsEmpty()) return;
    for (const MeshVertex& vertex : QuadVertices(box, uv, color)) AddVertex(vertex);
}

void Painter::AddVertex(const MeshVertex& vertex, Vec2 extra) {
    const Color& color = vertex.color;
    const float alpha = Clamp01(color.a) * alpha_;
    const auto byte = [&](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * alpha * 255 + 0.5f); };
    const Vec4 position = localToClip_[0] * vertex.position.x + localToClip_[1] * vertex.position.y + localToClip_[3];
    batch_.Add(state_, {position, vertex.uv, {byte(color.r), byte(color.g), byte(color.b), byte(1)}, extra});
}

}  // namespace reelpath
