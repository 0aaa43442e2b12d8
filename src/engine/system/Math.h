// The small value types of geometry and colour. Everywhere in the engine y points up.
#pragma once

#include <algorithm>
#include <cstdint>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace reelpath {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;
using PixelSize = glm::ivec2;

// An axis-aligned rectangle from its bottom-left to its top-right corner.
struct Box {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.f; }
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    Box Intersection(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Box&) const = default;
};

struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    bool operator==(const Insets&) const = default;
};

// Channels run from 0 to 1; alpha is not premultiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

template <class T>
T Lerp(const T& from, const T& to, float t) {
    // This form, unlike from + (to - from) * t, gives exactly `to` at 1.
    return from * (1 - t) + to * t;
}

inline Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

inline float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.f) : 0;  // NaN becomes 0
}

}  // namespace reelpath
