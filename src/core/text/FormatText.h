// Fills the placeholders {0}, {1} and so on of a text that comes from a table; "{{" and "}}" are plain braces.
// A text whose placeholders do not fit the arguments comes back as it stands.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace reelpath {

std::string FillPlaceholders(std::string_view text, std::span<const std::string> arguments);
// Nothing when the placeholders do not fit the arguments.
std::optional<std::string> TryFillPlaceholders(std::string_view text, std::span<const std::string> arguments);

template <class... Args>
std::string FormatText(std::string_view text, const Args&... arguments) {
    return FillPlaceholders(text, std::vector<std::string>{fmt::format("{}", arguments)...});
}

}  // namespace reelpath
