// One row of a table's file as it stands there: its text and the number of its line, so that whoever reads the file
// can be told where a fault is. It needs nothing of the running game.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/system/Error.h"

namespace reelpath {

struct RowText {
    std::string_view text;
    // Counted from 1, as an editor counts them.
    int line = 0;
};

using RowTexts = std::span<const RowText>;

// A row that a table cannot take: the reason, and the line of the file on which it stands.
class RowError : public Error {
public:
    RowError(int line, std::string reason)
        : Error("line {}: {}", line, reason), line(line), reason(std::move(reason)) {}

    int line;
    std::string reason;
};

// The length of the well-formed UTF-8 character that begins at `at`, or 0 when none does there. Overlong forms,
// surrogates and values past U+10FFFF are not well formed.
inline size_t Utf8Length(std::string_view text, size_t at) {
    const auto byte = [&](size_t offset) {
        return at + offset < text.size() ? static_cast<unsigned char>(text[at + offset]) : 0;
    };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return at < text.size() ? 1 : 0;
    // For some leads the second byte has a narrower range, which keeps out the bad forms.
    unsigned char low = 0x80, high = 0xBF;
    size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (byte(1) < low || byte(1) > high) return 0;
    for (size_t next = 2; next < length; ++next) {
        if ((byte(next) & 0xC0) != 0x80) return 0;
    }
    return length;
}

// The offset of the first byte that is no part of a well-formed UTF-8 character, or npos.
inline size_t FindBadUtf8(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        const size_t length = Utf8Length(text, at);
        if (length == 0) return at;
        at += length;
    }
    return std::string_view::npos;
}

// The text as a message may quote it: its first `limit` bytes or so, with controls and bytes that are no UTF-8
// written as \xNN, so that a log or a label shows what the file holds.
inline std::string Excerpt(std::string_view text, size_t limit = 160) {
    std::string quoted;
    size_t at = 0;
    while (at < text.size() && quoted.size() < limit) {
        const size_t length = Utf8Length(text, at);
        const auto c = static_cast<unsigned char>(text[at]);
        if (length == 0 || c < 0x20 || c == 0x7F) {
            quoted += fmt::format("\\x{:02X}", c);
            ++at;
        } else {
            quoted += text.substr(at, length);
            at += length;
        }
    }
    if (at < text.size()) quoted += "…";
    return quoted;
}

}  // namespace reelpath
