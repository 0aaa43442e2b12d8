// Reads the values of layout attributes and keyframes. A text that is not one throws an Error saying what was expected.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/system/Error.h"
#include "engine/system/Math.h"

namespace reelpath {

struct FontMaterial;
class Material;
class Shader;
class Sprite;

template <class T>
T ParseValue(std::string_view text);

// clang-format off
template <> bool ParseValue(std::string_view text);
template <> int ParseValue(std::string_view text);
template <> float ParseValue(std::string_view text);
template <> std::string ParseValue(std::string_view text);
template <> std::string_view ParseValue(std::string_view text);
// Two numbers, or the name of a place in a rectangle: "center", "left", "top-right" and so on.
template <> Vec2 ParseValue(std::string_view text);
// One number for all sides, two for the sides and the top and bottom, or left, top, right and bottom.
template <> Insets ParseValue(std::string_view text);
// "#RRGGBB[AA]", or a colour of the palette with an optional alpha, as "ink" or "black 0.6".
template <> Color ParseValue(std::string_view text);
// Resources by name.
template <> std::shared_ptr<const Sprite> ParseValue(std::string_view text);
template <> std::shared_ptr<const Shader> ParseValue(std::string_view text);
template <> std::shared_ptr<Material> ParseValue(std::string_view text);
template <> const FontMaterial* ParseValue(std::string_view text);
// clang-format on

// Three numbers, or one for all three axes.
Vec3 ParseScale(std::string_view text);
// Three angles, or the one about z.
Vec3 ParseRotation(std::string_view text);

template <class T>
using Choices = std::initializer_list<std::pair<std::string_view, T>>;

// `choices` is any range of names and values.
template <class T, class Range = Choices<T>>
T ParseChoice(std::string_view text, const Range& choices) {
    std::string names;
    for (const auto& [name, value] : choices) {
        if (name == text) return value;
        names.append(names.empty() ? "" : ", ").append(name);
    }
    throw Error("\"{}\" is not one of {}", text, names);
}

}  // namespace reelpath
