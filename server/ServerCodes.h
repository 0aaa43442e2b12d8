// The envelope's codes for what the schema has none for. The game has no words for them, and so toasts our message.
#pragma once

namespace reelpath::ServerCode {

constexpr int WrongPassword = 1001;
constexpr int NameTaken = 1002;
constexpr int WrongAccessValue = 1003;
constexpr int VideoNotFound = 1004;
// With the HTTP status 429, which the game toasts by itself.
constexpr int TooManyTries = 1005;

}  // namespace reelpath::ServerCode
