// The ids of the interface's words that code asks for. The texts are in assets/Words.
#pragma once

namespace reelpath::Word {

constexpr int Confirm = 108;
constexpr int Cancel = 109;
constexpr int NetworkError = 143;
constexpr int RequestRefused = 158;
constexpr int TooManyRequests = 159;
// The errors follow in the order of ErrorCodeMgr's table.
constexpr int FirstError = 161;
constexpr int Quit = 1005;
constexpr int SaveUnavailable = 1007;
constexpr int TryAgain = 1008;
constexpr int SettingsNotSaved = 2009;

}  // namespace reelpath::Word
