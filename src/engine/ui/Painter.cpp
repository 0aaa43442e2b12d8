/*
 * Turns quads and triangles in a graphic's local space into clip-space vertices with premultiplied
 * colours, and hands them to the batch together with the painter's state. Use has to come before
 * the vertices, since the state goes along with them. Where there are cuts, corners wait until
 * three are there, and the triangle is trimmed on the CPU before it is passed on.
 */
#include "engine/ui/Painter.h"

#include <cmath>

#include <glm/matrix.hpp>

#include "engine/render/Renderer.h"

namespace reelpath {
namespace {

// Of x, y and w, which are all that a cut looks at.
Vec3 Reduced(const Vec4& clipPosition) {
    return {clipPosition.x, clipPosition.y, clipPosition.w};
}

// Mixes positions before the division by w, so uv and extra stay right under perspective as well.
Batch::Vertex Between(const Batch::Vertex& a, const Batch::Vertex& b, float t) {
    Batch::Vertex vertex{Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), {}, Lerp(a.extra, b.extra, t)};
    for (size_t i = 0; i < vertex.tint.size(); ++i) {
        vertex.tint[i] = static_cast<std::uint8_t>(std::lround(Lerp(float(a.tint[i]), float(b.tint[i]), t)));
    }
    return vertex;
}

}  // namespace

void ClipCuts::Add(const Mat4& localToClip, const HalfPlane& cut) {
    // The limit also keeps the write below inside the array.
    if (count == kMost) return;
    // A local point (x, y, 1) goes to clip space's (x, y, w) by this matrix; z plays no part in a cut.
    const auto column = [&](int i) { return Reduced(localToClip[i]); };
    const glm::mat3 toClip(column(0), column(1), column(3));
    if (glm::determinant(toClip) == 0) return;  // a plane seen edge on shows nothing to cut
    // The inverse transpose preserves the dot product: where x is doubled, the cut (1, 0, -3)
    // becomes (0.5, 0, -3), and local x = 3, now at 6, still gives 0.
    planes[count++] = glm::transpose(glm::inverse(toClip)) * Vec3(cut.normal, cut.offset);
}

bool ClipCuts::Keeps(const Vec4& clipPosition) const {
    for (int i = 0; i < count; ++i) {
        if (glm::dot(planes[i], Reduced(clipPosition)) < 0) return false;
    }
    return true;
}

// Mixing by a bvec2 picks max where the flag is set, so corner(0, 1) has min x and max y.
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
    // Colour is premultiplied and rounded: channel 0.5 at alpha 0.5 gives 64, and byte(1) gives
    // the alpha itself, 128.
    const auto byte = [&](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * alpha * 255 + 0.5f); };
    // Local z is 0, so the matrix's third column drops out.
    const Vec4 position = localToClip_[0] * vertex.position.x + localToClip_[1] * vertex.position.y + localToClip_[3];
    const Batch::Vertex out{position, vertex.uv, {byte(color.r), byte(color.g), byte(color.b), byte(1)}, extra};
    if (cuts_.count == 0) return batch_.Add(state_, out);
    pending_[pendingCount_++] = out;
    if (pendingCount_ < 3) return;
    pendingCount_ = 0;
    AddTrimmedTriangle();
}

void Painter::AddTrimmedTriangle() {
    // Each cut adds at most one corner.
    constexpr size_t kMostCorners = 3 + ClipCuts::kMost;
    std::array<Batch::Vertex, kMostCorners> corners;
    std::array<Batch::Vertex, kMostCorners> kept;
    std::ranges::copy(pending_, corners.begin());
    size_t count = 3;
    // A corner on the plane counts as kept. With fewer than three corners left there is nothing to
    // draw.
    for (int c = 0; c < cuts_.count && count >= 3; ++c) {
        const Vec3& plane = cuts_.planes[c];
        size_t keptCount = 0;
        for (size_t i = 0; i < count; ++i) {
            const Batch::Vertex& a = corners[i];
            const Batch::Vertex& b = corners[(i + 1) % count];
            const float va = glm::dot(plane, Reduced(a.position));
            const float vb = glm::dot(plane, Reduced(b.position));
            if (va >= 0) kept[keptCount++] = a;
            // The signs differ here, so the divisor is not 0; va = 3 and vb = -1 cut at 0.75 of
            // the way to b.
            if ((va >= 0) != (vb >= 0) && keptCount < kMostCorners) kept[keptCount++] = Between(a, b, va / (va - vb));
        }
        corners = kept;
        count = keptCount;
    }
    // The trimmed shape is convex, so a fan from corner 0 covers it: five corners give three
    // triangles.
    for (size_t i = 1; i + 1 < count; ++i) {
        batch_.Add(state_, corners[0]);
        batch_.Add(state_, corners[i]);
        batch_.Add(state_, corners[i + 1]);
    }
}

}  // namespace reelpath
