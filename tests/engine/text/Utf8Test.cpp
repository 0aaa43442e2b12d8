#include <utility>

#include <gtest/gtest.h>

#include "engine/text/Utf8.h"

namespace reelpath {
namespace {

TEST(Utf8, ConvertsEveryLengthBothWays) {
    const std::string bytes = "a\x7F\u0080\u07FF\u0800語\uFFFF\U00010000\U0010FFFF";
    const std::u32string characters = U"a\x7F\u0080\u07FF\u0800語\uFFFF\U00010000\U0010FFFF";
    EXPECT_EQ(ToUtf32(bytes), characters);
    EXPECT_EQ(ToUtf8(characters), bytes);
}

TEST(Utf8, ReplacesWhatIsInvalidAndKeepsWhatFollows) {
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"\x80z", U"\uFFFDz"},              // no lead
        {"\xFFz", U"\uFFFDz"},              // never a lead
        {"\xC0\xAFz", U"\uFFFDz"},          // overlong
        {"\xE0\x9F\xBFz", U"\uFFFDz"},      // overlong
        {"\xED\xA0\x80z", U"\uFFFDz"},      // surrogate
        {"\xF4\x90\x80\x80z", U"\uFFFDz"},  // past the last code point
        {"\xE8\xAAz", U"\uFFFDz"},          // cut short
        {"z\xF0\x9F", U"z\uFFFD"},          // cut by the end
    };
    for (const auto& [bytes, characters] : cases) EXPECT_EQ(ToUtf32(bytes), characters);
    EXPECT_EQ(ToUtf8(std::u32string{0xD800, 0x110000}), "\uFFFD\uFFFD");
}

}  // namespace
}  // namespace reelpath
