// The ids of the interface's words that code asks for. The texts are in assets/Words.
#pragma once

namespace reelpath::Word {

constexpr int Confirm = 108;
constexpr int Cancel = 109;
// The errors follow in the order of ErrorCodeMgr's table.
constexpr int FirstError = 161;

}  // namespace reelpath::Word
