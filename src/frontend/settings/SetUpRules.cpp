/*
 * Finds, steps through and reads the window sizes. Finding compares the whole text and reading
 * ignores blanks, so "1280X720 " is found only with its blank, yet reads as 1280 by 720.
 */
#include "frontend/settings/SetUpRules.h"

#include <algorithm>
#include <charconv>

namespace reelpath::SetUpRules {
namespace {

constexpr int kCount = static_cast<int>(kResolutionList.size());

std::optional<int> ParseSide(std::string_view text) {
    const auto blank = [](char c) { return c == ' '; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    int value = 0;
    // from_chars stops at the first character that does not belong to the number, so the end is
    // compared too: "1080p" gives 1080 but is refused. Overflow sets the error, and zero or a
    // negative number fails the last test.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value <= 0) return std::nullopt;
    return value;
}

}  // namespace

int ResolutionIndex(std::string_view text) {
    const auto* found = std::ranges::find(kResolutionList, text);
    return found == kResolutionList.end() ? -1 : static_cast<int>(found - kResolutionList.begin());
}

int PreviousResolution(int index) {
    return index <= 0 ? kCount - 1 : index - 1;
}

int NextResolution(int index) {
    // From 2 the step wraps to 0. An index of -1 gives 0 by itself, and the max lifts anything
    // lower to 0 as well.
    return index >= kCount - 1 ? 0 : std::max(index + 1, 0);
}

std::optional<PixelSize> ParseResolution(std::string_view text) {
    // Only a capital X divides the sides, at its first place: "1X2X3" fails because "2X3" is no
    // number.
    const size_t x = text.find('X');
    if (x == std::string_view::npos) return std::nullopt;
    const auto width = ParseSide(text.substr(0, x));
    const auto height = ParseSide(text.substr(x + 1));
    if (!width || !height) return std::nullopt;
    return PixelSize(*width, *height);
}

Color ChoiceLabelColor(bool chosen) {
    return chosen ? Color::FromBytes(53, 33, 13) : Color::White();
}

}  // namespace reelpath::SetUpRules
