#include "media/DownloadRules.h"

#include <algorithm>
#include <array>
#include <charconv>

#include <fmt/core.h>

namespace reelpath::DownloadRules {

bool IsSafeFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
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
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

std::string FormatBytes(std::int64_t bytes) {
    static constexpr std::array<const char*, 4> kUnits = {"B", "KB", "MB", "GB"};
    auto value = static_cast<float>(bytes);
    size_t unit = 0;
    while (value >= 1024 && unit + 1 < kUnits.size()) {
        value /= 1024;
        ++unit;
    }
    std::string number = fmt::format("{:.2f}", value);
    number.erase(number.find_last_not_of('0') + 1);
    if (number.back() == '.') number.pop_back();
    if (number == "-0") number = "0";
    return fmt::format("{} {}", number, kUnits[unit]);
}

float Fraction(std::int64_t done, std::int64_t total) {
    if (total <= 0 || done <= 0) return 0;
    return std::min(1.0f, static_cast<float>(static_cast<double>(done) / static_cast<double>(total)));
}

std::string PartialFileName(std::string_view fileName) {
    return fmt::format("{}.part", fileName);
}

}  // namespace reelpath::DownloadRules
