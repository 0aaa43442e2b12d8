/*
 * Functions without state that the downloader calls along its way: an address is filled in, a file
 * name checked, an announced size parsed, the file on disk compared with it, and progress turned
 * into a fraction and a text. Input that cannot be used gives none, false or 0 and throws nothing
 * of its own.
 */
#include "media/DownloadRules.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

namespace reelpath::DownloadRules {
namespace {

// The figure as a float reads, seven significant digits, rounded to at most two decimals with halves away from zero,
// so that 1152 bytes show as "1.13 KB" and not "1.12 KB".
std::string Hundredths(float value) {
    const double magnitude = std::fabs(static_cast<double>(value));
    // Values below 1 count as one whole digit, which also keeps 0 away from the logarithm. 1.125
    // gets six decimals, "1.125000", and 1023.5 gets three.
    const int wholeDigits = magnitude < 1 ? 1 : static_cast<int>(std::floor(std::log10(magnitude))) + 1;
    std::string text = fmt::format("{:.{}f}", magnitude, std::max(0, 7 - wholeDigits));
    if (const size_t point = text.find('.'); point != std::string::npos) {
        // The third decimal decides: in "1.125000" it is 5, so the cut "1.12" becomes "1.13". A
        // carry runs on through nines and over the point: 9.996 is cut to "9.99", turns into
        // "0.00" and gets its leading 1, "10.00".
        bool carry = text.size() > point + 3 && text[point + 3] >= '5';
        text.resize(std::min(text.size(), point + 3));
        for (size_t index = text.size(); carry && index-- > 0;) {
            if (text[index] == '.') continue;
            carry = text[index] == '9';
            text[index] = carry ? '0' : static_cast<char>(text[index] + 1);
        }
        if (carry) text.insert(0, "1");
        // The point stops the search, so "100.00" loses only its decimals and ends as "100".
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    if (value < 0 && text != "0") text.insert(0, "-");
    return text;
}

}  // namespace

std::string FilledAddress(std::string_view url, std::string_view serverOrigin) {
    static constexpr std::string_view kServer = "{0}";
    if (!url.starts_with(kServer)) return std::string(url);
    url.remove_prefix(kServer.size());
    // An origin given with its slash must not double the one that the row's path begins with.
    if (url.starts_with('/')) {
        while (serverOrigin.ends_with('/')) serverOrigin.remove_suffix(1);
    }
    return fmt::format("{}{}", serverOrigin, url);
}

bool IsSafeFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The explicit length 3 keeps the NUL in the set; read as a plain C string, the literal would
    // end before it.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

bool IsComplete(std::optional<std::int64_t> length, std::int64_t announcedSize) {
    return length && announcedSize > 0 && *length == announcedSize;
}

std::optional<std::int64_t> ParseSize(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so the end is checked too:
    // "12abc" is refused, as are a negative number and one too large for 64 bits.
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

std::string FormatBytes(std::int64_t bytes) {
    static constexpr std::array<const char*, 4> kUnits = {"B", "KB", "MB", "GB"};
    auto value = static_cast<float>(bytes);
    size_t unit = 0;
    // Stops at the last unit, so 5 * 1024 GB show as "5120 GB".
    while (value >= 1024 && unit + 1 < kUnits.size()) {
        value /= 1024;
        ++unit;
    }
    return fmt::format("{} {}", Hundredths(value), kUnits[unit]);
}

float Fraction(std::int64_t done, std::int64_t total) {
    if (total <= 0 || done <= 0) return 0;
    return std::min(1.0f, static_cast<float>(static_cast<double>(done) / static_cast<double>(total)));
}

std::string PartialFileName(std::string_view fileName) {
    return fmt::format("{}.part", fileName);
}

}  // namespace reelpath::DownloadRules
