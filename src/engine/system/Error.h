// The exception for bad input. Its message names the cause and can be shown to a person as it stands.
#pragma once

#include <stdexcept>
#include <utility>

#include <fmt/core.h>

namespace reelpath {

class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace reelpath
