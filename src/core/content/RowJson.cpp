#include "core/content/RowJson.h"

#include "framework/table/RowText.h"

namespace reelpath::RowJson {
namespace {

// A file in UTF-16 has a NUL beside every character of ASCII, and so one of a line's first two bytes is NUL.
bool IsUtf16(std::string_view text) {
    return text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF") ||
           (text.size() >= 2 && (text[0] == '\0') != (text[1] == '\0'));
}

std::string_view Article(std::string_view noun) {
    return noun.starts_with('a') || noun.starts_with('o') ? "an" : "a";
}

}  // namespace

Json ParseObject(std::string_view text) {
    if (IsUtf16(text)) throw Error("the file is in UTF-16, and a table must be in UTF-8");
    if (const size_t nul = text.find('\0'); nul != text.npos) throw Error("it holds a NUL byte (byte {})", nul + 1);
    if (const size_t bad = FindBadUtf8(text); bad != text.npos) {
        throw Error("it is not UTF-8 (byte {} is 0x{:02X})", bad + 1, static_cast<unsigned char>(text[bad]));
    }
    if (text.find_first_not_of(" \t\r") == text.npos) throw Error("it holds only white space");
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::parse_error& fault) {
        // The reader counts the one line as its line 1, which would only mislead.
        std::string_view reason = Reason(fault);
        if (const size_t column = reason.find("column "); column != reason.npos) {
            if (const size_t colon = reason.find(": ", column); colon != reason.npos) reason.remove_prefix(colon + 2);
        }
        if (fault.byte > text.size()) throw Error("it is not JSON (at its end: {})", reason);
        throw Error("it is not JSON (at byte {}: {})", fault.byte, reason);
    }
    if (!json.is_object())
        throw Error("it is not a JSON object but {} {}", Article(json.type_name()), json.type_name());
    return json;
}

std::string_view Reason(const std::exception& fault) {
    std::string_view what = fault.what();
    if (what.starts_with("[json.exception.")) {
        if (const size_t end = what.find("] "); end != what.npos) what.remove_prefix(end + 2);
    }
    return what;
}

}  // namespace reelpath::RowJson
