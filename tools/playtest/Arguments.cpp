/*
 * Cuts arguments off either end of one shrinking view, so trailing numbers must be taken before
 * Rest takes what is left.
 */
#include "playtest/Arguments.h"

#include <cmath>

#include "engine/system/Error.h"

namespace reelpath {

std::string_view Arguments::Word() {
    if (rest_.empty()) throw Error("an argument is missing");
    const bool quoted = rest_.starts_with('"');
    // For `"a b" c` the search starts behind the opening quote, giving `a b` and leaving `c`. An
    // unclosed quote runs to the end.
    const size_t end = std::min(rest_.find(quoted ? '"' : ' ', quoted), rest_.size());
    const std::string_view word = rest_.substr(quoted, end - quoted);
    rest_ = Trim(rest_.substr(std::min(end + 1, rest_.size())));
    return word;
}

std::string_view Arguments::Rest() {
    if (rest_.empty() || rest_.starts_with('"')) return Word();
    return RestOrNothing();
}

std::optional<double> Arguments::OptionalLastNumber() {
    constexpr double kLargest = 2e9;
    const size_t start = rest_.rfind(' ') + 1;
    const auto number = ParseNumber<double>(rest_.substr(start));
    // The negated comparison refuses NaN too, and the bound lets callers cast to int.
    if (!number || !(std::abs(*number) <= kLargest)) return std::nullopt;
    rest_ = Trim(rest_.substr(0, start));
    return number;
}

double Arguments::LastNumber() {
    if (const auto number = OptionalLastNumber()) return *number;
    throw Error("a number is missing");
}

}  // namespace reelpath
