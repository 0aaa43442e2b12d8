// The triangles that one camera draws in a frame, with neighbours of the same look joined into one draw call.
// Two equal batches give the same picture.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/Material.h"

namespace reelpath {

struct Batch {
    struct Vertex {
        Vec4 position;  // in clip space
        Vec2 uv;
        std::array<std::uint8_t, 4> tint;  // premultiplied
        Vec2 extra;

        bool operator==(const Vertex&) const = default;
    };

    struct State {
        // Held, because an image effect may change the scene before a later camera's batch is drawn.
        TexturePtr texture;
        std::shared_ptr<const Material> material;
        Changes::Stamp textureStamp = 0;
        Changes::Stamp materialStamp = 0;
        Box clip;  // in pixels
        bool blend = true;

        bool operator==(const State&) const = default;
    };

    struct Draw {
        State state;
        size_t vertexCount = 0;

        bool operator==(const Draw&) const = default;
    };

    void Add(const State& state, const Vertex& vertex) {
        if (draws.empty() || draws.back().state != state) draws.push_back({state});
        vertices.push_back(vertex);
        ++draws.back().vertexCount;
    }

    bool operator==(const Batch&) const = default;

    std::vector<Draw> draws;
    std::vector<Vertex> vertices;
};

}  // namespace reelpath
