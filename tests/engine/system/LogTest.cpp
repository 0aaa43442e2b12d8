/*
 * Pins down how Log::Quoted escapes control characters, quotes, backslashes and stray bytes, and
 * where it cuts a long text.
 */
#include <gmock/gmock.h>

#include "engine/system/Log.h"

namespace reelpath {
namespace {

TEST(QuotedText, MakesNoLineOfItsOwnAndIsCut) {
    using namespace std::string_literals;
    const struct {
        std::string text;
        // Counted in bytes, not characters: 日本語 takes nine and passes whole at 9.
        size_t limit;
        std::string quoted;
    } cases[] = {
        {"https://host/a.mp4", 100, R"("https://host/a.mp4")"},
        {"a\r\nb\tc\"d\\", 100, R"("a\r\nb\tc\"d\\")"},
        {"a\0b"s, 100, R"("a\x00b")"},
        {"\x1B[31m\x7F", 100, R"("\x1b[31m\x7f")"},
        {"日本語", 9, R"("日本語")"},
        {"\xFF\xFE", 100, R"("\xff\xfe")"},
        {"abcdef", 4, R"("abcd"… (6 bytes))"},
        // Never in the middle of a character.
        {"abc日本", 4, R"("abc"… (9 bytes))"},
    };
    for (const auto& c : cases) EXPECT_EQ(Log::Quoted(c.text, c.limit), c.quoted) << c.text;
    // Without a limit argument, 500 bytes are kept and the full length is told.
    EXPECT_EQ(Log::Quoted(std::string(10'000, 'a')), '"' + std::string(500, 'a') + "\"… (10000 bytes)");
}

}  // namespace
}  // namespace reelpath
