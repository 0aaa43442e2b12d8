// Takes a graphic's triangles, given in its local space, into the frame's batch.
#pragma once

#include <array>
#include <span>

#include "engine/render/Batch.h"

namespace reelpath {

struct MeshVertex {
    Vec2 position{0};
    Vec2 uv{0};
    Color color;
    int page = 0;  // of the glyph atlas
};

// Two triangles: top left, top right, bottom right; bottom right, bottom left, top left.
std::array<MeshVertex, 6> QuadVertices(const Box& box, const Box& uv, Color color);

class Painter {
public:
    static constexpr Box kWholeTexture{{0, 0}, {1, 1}};

    Painter(Batch& batch, const Mat4& localToClip, const Box& clip, float alpha)
        : batch_(batch), localToClip_(localToClip), alpha_(alpha) {
        state_.clip = clip;
    }

    // Null stands for plain white, and for the sprite material.
    void Use(const TexturePtr& texture, const MaterialPtr& material);

    // Tells that the texture has no transparent pixel. Unless the whole is faded, it is then drawn without blending.
    void SetOpaque(bool opaque) { state_.blend = !opaque || alpha_ < 1; }

    void AddQuad(const Box& box, const Box& uv, Color color);
    void AddVertex(const MeshVertex& vertex, Vec2 extra = {0, 0});

private:
    Batch& batch_;
    const Mat4& localToClip_;
    float alpha_;
    Batch::State state_;
};

}  // namespace reelpath
