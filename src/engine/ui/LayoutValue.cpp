/*
 * Turns the text of an attribute into a typed value or throws an Error that quotes the text.
 * Values made of several numbers go through Numbers, which relies on the float parser; named
 * values go through ParseChoice, and resources through Found, which turns a null pointer into an
 * Error. Nothing is kept between calls.
 */
#include "engine/ui/LayoutValue.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/system/Parse.h"
#include "engine/system/Resources.h"
#include "engine/text/FontLibrary.h"

namespace reelpath {
namespace {

// `counts` lists the lengths allowed. Words are parsed before they are counted, so "1 x" complains
// about "x" and not about the length.
std::vector<float> Numbers(std::string_view text, std::initializer_list<size_t> counts) {
    std::vector<float> numbers;
    for (const std::string_view word : SplitWords(text)) numbers.push_back(ParseValue<float>(word));
    if (std::ranges::find(counts, numbers.size()) == counts.end()) {
        throw Error("\"{}\" is not {} numbers", text, std::max(counts));
    }
    return numbers;
}

// Tells names from numbers by the first character. Only lower-case ASCII counts, as in the tables
// of names, so "Center" is read as numbers and refused.
bool StartsWithLetter(std::string_view text) {
    return !text.empty() && text.front() >= 'a' && text.front() <= 'z';
}

template <class Pointer>
Pointer Found(Pointer resource, std::string_view kind, std::string_view name) {
    if (!resource) throw Error("there is no {} \"{}\"", kind, name);
    return resource;
}

}  // namespace

template <>
bool ParseValue(std::string_view text) {
    return ParseChoice<bool>(text, {{"true", true}, {"false", false}});
}

template <>
int ParseValue(std::string_view text) {
    if (const auto number = ParseNumber<int>(text)) return *number;
    throw Error("\"{}\" is not a whole number", text);
}

template <>
float ParseValue(std::string_view text) {
    constexpr float kLargest = 1e7f;  // beyond this a float no longer tells one unit from the next
    // The comparison also refuses NaN and infinity, because neither is less than or equal to the
    // limit.
    if (const auto number = ParseNumber<float>(text); number && std::abs(*number) <= kLargest) return *number;
    throw Error("\"{}\" is not a number", text);
}

template <>
std::string ParseValue(std::string_view text) {
    return std::string(text);
}

// Returns a view into the caller's text, valid only as long as that text is.
template <>
std::string_view ParseValue(std::string_view text) {
    return text;
}

template <>
Vec2 ParseValue(std::string_view text) {
    // Names give fractions of a rectangle with y pointing up, so "top-left" is (0, 1).
    if (StartsWithLetter(text)) {
        return ParseChoice<Vec2>(text, {{"top-left", {0, 1}},
                                        {"top", {0.5f, 1}},
                                        {"top-right", {1, 1}},
                                        {"left", {0, 0.5f}},
                                        {"center", {0.5f, 0.5f}},
                                        {"right", {1, 0.5f}},
                                        {"bottom-left", {0, 0}},
                                        {"bottom", {0.5f, 0}},
                                        {"bottom-right", {1, 0}}});
    }
    const auto numbers = Numbers(text, {2});
    return {numbers[0], numbers[1]};
}

Vec3 ParseScale(std::string_view text) {
    // "2" gives (2, 2, 2); two numbers are refused.
    const auto numbers = Numbers(text, {1, 3});
    return numbers.size() == 1 ? Vec3(numbers[0]) : Vec3(numbers[0], numbers[1], numbers[2]);
}

Vec3 ParseRotation(std::string_view text) {
    const auto numbers = Numbers(text, {1, 3});
    return numbers.size() == 1 ? Vec3(0, 0, numbers[0]) : Vec3(numbers[0], numbers[1], numbers[2]);
}

template <>
Insets ParseValue(std::string_view text) {
    const auto numbers = Numbers(text, {1, 2, 4});
    // Wraps around the numbers given: "4 8" yields 4, 8, 4, 8. Three would wrap unevenly, which is
    // why Numbers does not allow them; it also refuses an empty list, so the remainder never
    // divides by zero.
    const auto side = [&](size_t index) { return numbers[index % numbers.size()]; };
    return {side(0), side(1), side(2), side(3)};
}

template <>
Color ParseValue(std::string_view text) {
    if (const auto color = ParseColor(text)) return *color;
    const auto words = SplitWords(text);
    // A text that starts with a letter has at least one word, so words[0] below exists.
    if (!StartsWithLetter(text) || words.size() > 2) throw Error("\"{}\" is not a colour", text);
    const auto color = ParseChoice<Color>(words[0], {{"white", Color::White()},
                                                     {"black", Color::Black()},
                                                     {"cream", Color::FromBytes(255, 240, 188)},
                                                     {"ink", Color::FromBytes(82, 12, 11)},
                                                     {"brown", Color::FromBytes(108, 50, 47)},
                                                     {"pink", Color::FromBytes(255, 59, 121)}});
    // "black 0.6" is black with its alpha replaced by 0.6.
    return words.size() == 2 ? color.WithAlpha(ParseValue<float>(words[1])) : color;
}

template <>
SpritePtr ParseValue(std::string_view text) {
    return Found(Resources::Get().LoadSprite(text), "sprite", text);
}

template <>
ShaderPtr ParseValue(std::string_view text) {
    return Found(Resources::Get().LoadShader(text), "shader", text);
}

template <>
MaterialPtr ParseValue(std::string_view text) {
    return Found(Resources::Get().LoadMaterial(text), "material", text);
}

// Gives a plain pointer, unlike the shared ones above, so holding it does not keep the font
// material alive.
template <>
const FontMaterial* ParseValue(std::string_view text) {
    return Found(FontLibrary::Get().FindStyle(text), "font material", text);
}

}  // namespace reelpath
