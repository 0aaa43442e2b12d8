// The driver's command language; docs/architecture.md lists the commands.
#pragma once

#include <string>
#include <string_view>

#include "playtest/Driver.h"

namespace reelpath {

// Answers with one line: "ok", "ok JSON" or "error REASON".
std::string RunCommand(Driver& driver, std::string_view line);

}  // namespace reelpath
