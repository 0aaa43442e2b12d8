// Takes a graphic's triangles, given in its local space, into the frame's batch.
#pragma once

#include <array>
#include <span>

#include "engine/render/Batch.h"
#include "engine/ui/HalfPlane.h"

namespace reelpath {

struct MeshVertex {
    Vec2 position{0};
    Vec2 uv{0};
    Color color;
    int page = 0;  // of the glyph atlas
};

// Two triangles: top left, top right, bottom right; bottom right, bottom left, top left.
std::array<MeshVertex, 6> QuadVertices(const Box& box, const Box& uv, Color color);

// The slanting cuts of masks, carried down to the graphics below them: planes over a clip-space position's x, y and w
// that keep where the dot product is at least 0, so that they hold under any camera.
struct ClipCuts {
    static constexpr int kMost = 4;  // masks nested deeper than this with cuts are not expected; more are left out

    std::array<Vec3, kMost> planes{};
    int count = 0;

    // A cut in the local space that `localToClip` takes to clip space.
    void Add(const Mat4& localToClip, const HalfPlane& cut);
    bool Keeps(const Vec4& clipPosition) const;

    bool operator==(const ClipCuts&) const = default;
};

class Painter {
public:
    static constexpr Box kWholeTexture{{0, 0}, {1, 1}};

    Painter(Batch& batch, const Mat4& localToClip, const Box& clip, float alpha, const ClipCuts& cuts = {})
        : batch_(batch), localToClip_(localToClip), alpha_(alpha), cuts_(cuts) {
        state_.clip = clip;
    }

    // Null stands for plain white, and for the sprite material.
    void Use(const TexturePtr& texture, const MaterialPtr& material);

    // Tells that the texture has no transparent pixel. Unless the whole is faded, it is then drawn without blending.
    void SetOpaque(bool opaque) { state_.blend = !opaque || alpha_ < 1; }

    void AddQuad(const Box& box, const Box& uv, Color color);
    // Vertices come in threes, a triangle each.
    void AddVertex(const MeshVertex& vertex, Vec2 extra = {0, 0});

private:
    void AddTrimmedTriangle();

    Batch& batch_;
    const Mat4& localToClip_;
    float alpha_;
    ClipCuts cuts_;
    Batch::State state_;
    // The corners of a triangle that is to be cut, until it has all three.
    std::array<Batch::Vertex, 3> pending_;
    int pendingCount_ = 0;
};

}  // namespace reelpath
