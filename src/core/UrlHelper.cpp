#include "core/UrlHelper.h"

#include <charconv>

#include "engine/system/Parse.h"

namespace reelpath::UrlHelper {
namespace {

std::string Unescaped(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        const bool isEscape =
            text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2;
        plain += isEscape ? static_cast<char>(byte) : text[i];
        if (isEscape) i += 2;
    }
    return plain;
}

}  // namespace

std::string GetFileNameWithoutExtension(std::string_view url) {
    std::string name = Unescaped(url);
    // A mark at the very start does not count, and then neither does a later one of its kind.
    size_t end = name.npos;
    for (const char mark : {'?', '#'}) {
        if (const size_t place = name.find(mark); place > 0) end = std::min(end, place);
    }
    name = name.substr(0, end);
    name.erase(0, name.rfind('/') + 1);
    return Trim(name).empty() ? "" : name;
}

}  // namespace reelpath::UrlHelper
