/*
 * Replaces numbered placeholders in a text with arguments, in one pass from left to right, so
 * braces inside an argument are not expanded again.
 */
#include "core/text/FormatText.h"

#include "engine/system/Parse.h"

namespace reelpath {

// A single bad placeholder gives back the whole text untouched, doubled braces included.
std::string FillPlaceholders(std::string_view text, std::span<const std::string> arguments) {
    return TryFillPlaceholders(text, arguments).value_or(std::string(text));
}

std::optional<std::string> TryFillPlaceholders(std::string_view text, std::span<const std::string> arguments) {
    std::string result;
    std::string_view rest = text;
    for (size_t brace; (brace = rest.find_first_of("{}")) != rest.npos;) {
        result += rest.substr(0, brace);
        rest.remove_prefix(brace);
        // A doubled brace stands for one: "{{{0}}}" with "A" gives "{A}".
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            result += rest.front();
            rest.remove_prefix(2);
            continue;
        }
        const size_t end = rest.find('}');
        // Position 0 means a lone closing brace, and npos an opening one that is never closed.
        const auto index = end == 0 || end == rest.npos ? std::nullopt : ParseNumber<size_t>(rest.substr(1, end - 1));
        if (!index || *index >= arguments.size()) return std::nullopt;
        result += arguments[*index];
        rest.remove_prefix(end + 1);
    }
    return result.append(rest);
}

}  // namespace reelpath
