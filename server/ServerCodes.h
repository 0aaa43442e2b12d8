// The envelope's codes for what the schema has none for. The game's table of codes has them too, with its own words.
#pragma once

namespace reelpath::ServerCode {

constexpr int WrongPassword = 1001;
constexpr int NameTaken = 1002;
constexpr int WrongAccessValue = 1003;
constexpr int VideoNotFound = 1004;

}  // namespace reelpath::ServerCode
