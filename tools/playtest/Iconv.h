// Writes text in other encodings for tests, with the iconv program.
#pragma once

#include <cstdlib>

#include "engine/system/Error.h"
#include "engine/system/Files.h"
#include "playtest/TemporaryFolder.h"

namespace reelpath {

// The bytes of UTF-8 `text` in `encoding`, an iconv name such as "UTF-16BE" or "WINDOWS-1252".
inline std::string ConvertWithIconv(std::string_view text, std::string_view encoding) {
    const TemporaryFolder folder;
    ReplaceFile(folder / "in.txt", text);
    const std::string command = fmt::format("iconv -f UTF-8 -t {} '{}' > '{}'", encoding, (folder / "in.txt").string(),
                                            (folder / "out.txt").string());
    if (std::system(command.c_str()) != 0) throw Error("this failed: {}", command);
    return ReadFile(folder / "out.txt");
}

}  // namespace reelpath
