/*
 * Checks typed text without changing it, the phone number by bytes and the password by characters.
 */
#include "frontend/login/AccountRules.h"

#include <algorithm>
#include <locale>

#include "engine/text/Utf8.h"

namespace reelpath::AccountRules {
namespace {

constexpr size_t kPhoneLength = 11;
constexpr size_t kShortestPassword = 8;

auto Between(char32_t first, char32_t last) {
    return [=](char32_t c) { return c >= first && c <= last; };
}

bool IsSymbol(char32_t c) {
    static const std::locale unicode("C.UTF-8");
    // In this locale letters of other scripts count as alphanumeric, so é is no symbol but a space
    // is.
    return !std::isalnum(static_cast<wchar_t>(c), unicode);
}

}  // namespace

bool IsPhoneNumber(std::string_view text) {
    // The length comes first, so front is never asked of an empty text.
    return text.size() == kPhoneLength && text.front() == '1' && std::ranges::all_of(text, Between('0', '9'));
}

bool IsStrongPassword(std::string_view text) {
    const std::u32string characters = ToUtf32(text);
    const auto has = [&](auto kind) { return std::ranges::any_of(characters, kind); };
    // Abcdef1! passes with exactly eight characters; without the ! it fails twice.
    return characters.size() >= kShortestPassword && has(Between('a', 'z')) && has(Between('A', 'Z')) &&
           has(Between('0', '9')) && has(IsSymbol);
}

}  // namespace reelpath::AccountRules
