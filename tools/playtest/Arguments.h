// Takes the words of one command line apart. Widget paths and key names may hold blanks, so numbers are read from the
// line's end. A fault throws an Error.
#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "engine/system/Parse.h"

namespace reelpath {

class Arguments {
public:
    explicit Arguments(std::string_view line) : rest_(Trim(line)) {}

    // The first word, or what stands in double quotes.
    std::string_view Word();

    // All that is left, which must be something.
    std::string_view Rest();
    std::string_view RestOrNothing() { return std::exchange(rest_, {}); }

    std::optional<double> OptionalLastNumber();
    double LastNumber();

private:
    std::string_view rest_;
};

}  // namespace reelpath
