/*
 * Byte strings go through Subtitles::Parse, and the result is asked through TextAt what it shows
 * at chosen times, so neither a file nor a player is needed. The tests go from encodings and line
 * ends over timing lines, tags and character references to overlapping cues, input without cues
 * and random damage. Many give one cue from 0:01 to 0:02 and ask at 1, its first moment, so that
 * only the text differs between cases. They share no state and can run in any order.
 */
#include <cmath>
#include <random>

#include "engine/text/Utf8.h"
#include "engine/video/Subtitles.h"
#include "playtest/Iconv.h"
#include "support/Checks.h"

namespace reelpath {
namespace {

std::string Utf16(std::u16string_view text, bool bigEndian) {
    std::string bytes;
    for (const char16_t unit : text) {
        bytes += static_cast<char>(bigEndian ? unit >> 8 : unit);
        bytes += static_cast<char>(bigEndian ? unit : unit >> 8);
    }
    return bytes;
}

TEST(SubtitlesTest, EveryEncodingAndLineEndReadsAlike) {
    // Each of these characters exists in Windows-1252 too, so this first cue can serve all
    // encodings. The wide text cannot be written there, which is why the second cue comes with the
    // encoding.
    const std::string latin = "Café – “déjà vu” for €5";
    const std::string wide = "你好 😀 Ω";
    const std::tuple<std::string_view, bool, std::string> encodings[] = {
        {"UTF-8", false, wide},
        {"UTF-8", true, wide},
        {"UTF-16LE", true, wide},
        {"UTF-16BE", true, wide},
        {"UTF-16LE", false, wide},
        {"UTF-16BE", false, wide},
        {"UTF-32LE", true, wide},
        {"UTF-32BE", true, wide},
        {"UTF-32LE", false, wide},
        {"UTF-32BE", false, wide},
        {"WINDOWS-1252", false, "Œuvre ½ ÿ"},
    };
    for (const auto& [encoding, mark, second] : encodings) {
        for (const auto& [end, endName] : {std::pair{"\n", "LF"}, {"\r\n", "CRLF"}, {"\r", "CR"}}) {
            // The second cue is written loosely: no hours, and a fraction of one digit, where
            // 0:03,5 means 3.5 s.
            std::string file = fmt::format("{}1{}00:00:01,000 --> 00:00:02,000{}{}{}{}2{}0:03,5 --> 0:04{}{}{}",
                                           mark ? "\uFEFF" : "", end, end, latin, end, end, end, end, second, end);
            // The mark is converted along with the text and so becomes the bytes that the encoding
            // itself uses for it.
            const Subtitles subtitles = Subtitles::Parse(ConvertWithIconv(file, encoding));
            // The times lie in the first cue, in the second and in the gap between them, so what
            // is expected ends in a bare bar.
            const std::string seen = subtitles.TextAt(1.5) + "|" + subtitles.TextAt(3.7) + "|" + subtitles.TextAt(2.5);
            EXPECT_EQ(seen, latin + "|" + second + "|") << encoding << (mark ? " with a mark, " : ", ") << endName;
        }
    }
}

TEST(SubtitlesTest, SloppyFilesReadLikeTidyOnes) {
    const std::u16string wide = u"\uFEFF0:01 --> 0:02\r\n你好\r\n😀\r\n\r\n0:03 --> 0:04\r\n42";
    // Each should give the same two cues, from 1 to 2 and from 3 to 4 s. A number right above a
    // timing line, such as the 7, belongs to the cue and not to the text before it, while 42 is
    // all digits and must stay as text. A broken timing line takes the text below it along, hence
    // "lost". The last file has an odd count of bytes.
    const std::string files[] = {
        "1\n00:00:01,000 --> 00:00:02,000\n你好\n😀\n\n2\n00:00:03,000 --> 00:00:04,000\n42\n",
        "\uFEFF0:01 --> 0:02\r\n你好\r\n😀\r\n\r\n\uFEFF0:03 --> 0:04\r\n42\r\n",
        "1\r0:01 --> 0:02\r你好\r😀\r\rgarbage\r2\r0:03 --> 0:04\r42\r",
        "1\r\r\n0:01 --> 0:02\r\r\n你好\r\r\n😀\r\r\n\r\r\n2\r\r\n0:03 --> 0:04\r\r\n42",
        "7\n0:01 --> 0:02\n你好\n😀\n7\n0:03 --> 0:04\n42",
        "0:01-->0:02\n你好\n😀\n0:03-->0:04\n42",
        "0:03 --> 0:04\n42\n\n0:01 --> 0:02\n你好\n😀",
        "title\n\n 0:01\t-->  0:02 \n\n 你好 \n😀\n \n\ncue two\n0:03 --> 0:04\n42\n\nthe end",
        "0:01 --> 0:02\n你好\n😀\n2\n0:0x --> 0:03\nlost\n3\n0:02 --> ?\nlost\n4\n0:03 --> 0:04\n42",
        "0:01 --> 0:02\n你好\n😀\n\n2\n0:02 --> 0:03\n\n3\n0:03 --> 0:04\n42",
        "\n\n\n0:01 --> 0:02\n{\\an8}<i>你好</i>\n<font color=\"red\">😀</font>\n\n\n\n"
        "0:02,500 --> 0:02,900\n\n\n\n\n0:02,500 --> 0:02,900\n<b></b>{\\i1}\n\n\n3\n0:03 --> 0:04\n&#52;&#x32;\n\n\n",
        Utf16(wide, false),
        Utf16(wide, true) + "x",
    };
    for (const std::string& file : files) {
        const Subtitles subtitles = Subtitles::Parse(file);
        std::vector<std::string> texts;
        // Before, within, between, within and after the two cues.
        for (const double time : {0.5, 1.5, 2.5, 3.5, 4.5}) texts.push_back(subtitles.TextAt(time));
        EXPECT_THAT(texts, ElementsAre("", "你好\n😀", "", "42", "")) << file;
    }
}

TEST(SubtitlesTest, ACueHoldsFromItsStartUpToItsEnd) {
    // Two fields are minutes and seconds, so 01:02,5 is 62.5 s. Digits past the milliseconds are
    // cut off: 2,123456 gives 2.123. What follows the second time, such as a position or an
    // alignment, is ignored.
    const std::tuple<std::string, double, double> cases[] = {
        {"01:02:03,004 --> 01:02:04,070", 3723.004, 3724.07},
        {"00:00:01.118 --> 00:00:02.300", 1.118, 2.3},
        {"01:02,5 --> 01:03.25", 62.5, 63.25},
        {"0:0:0 --> 0:0:2,123456", 0, 2.123},
        {"00:00:01,000 --> 00:00:02,000  X1:40 X2:600 Y1:20 Y2:50", 1, 2},
        {"00:01.000 --> 00:02.5 align:start", 1, 2.5},
    };
    for (const auto& [timing, start, end] : cases) {
        const Subtitles subtitles = Subtitles::Parse(timing + "\ntext");
        // The start belongs to the cue and the end does not, so cues that meet never show
        // together. The times asked are the plain literals, so a parsed time that came out a
        // little late would fail here.
        EXPECT_EQ(subtitles.TextAt(start - 1e-6), "") << timing;
        EXPECT_EQ(subtitles.TextAt(start), "text") << timing;
        EXPECT_EQ(subtitles.TextAt(end - 1e-6), "text") << timing;
        EXPECT_EQ(subtitles.TextAt(end), "") << timing;
    }
}

TEST(SubtitlesTest, TagsGoAndOtherTextStays) {
    // Tags count in either case, and <br/> breaks the line. Spaces around a line and lines left
    // empty by their tags go too. The byte FF makes the last text invalid as UTF-8, and it is
    // shown as ÿ, its meaning in Windows-1252.
    const std::pair<std::string, std::string> cases[] = {
        {"<i>one\ntwo</I> <b><u>three</u></b>", "one\ntwo three"},
        {R"({\an8}<font color="#ff0000" face="A B">red</font>{\i1\b1}!)", "red!"},
        {"<i>\none <br/> two\n</i>", "one\ntwo"},
        {"a < <i>b</i>", "a < b"},
        {"a\x01\tb\xFF", "a bÿ"},
    };
    for (const auto& [written, shown] : cases) {
        EXPECT_EQ(Subtitles::Parse("0:01 --> 0:02\n" + written).TextAt(1), shown);
    }
    // Unknown names, brackets that never close and an arrow without times are ordinary text and
    // must come through unchanged.
    for (const std::string plain : {"a < b", "a<b and c>d", "<sighs> <3 {name} <>", "<i", "{\\an8", "this --> that"}) {
        EXPECT_EQ(Subtitles::Parse("0:01 --> 0:02\n" + plain).TextAt(1), plain);
    }
}

TEST(SubtitlesTest, ReferencesShowTheirCharactersAndNeverMakeATag) {
    // References are resolved once, and what they yield is not read as a tag: &lt;i&gt; shows as
    // <i>, and &amp;lt; stops at &lt;. Zero, surrogates and numbers past U+10FFFF, even ones too
    // large for 32 bits, become U+FFFD. Control characters vanish, and a reference that is unknown
    // or lacks its semicolon stays as written.
    const std::pair<std::string, std::string> cases[] = {
        {"Tom &amp; Jerry &lt;3 &gt; &quot;hi&quot; &apos;yo&apos;", "Tom & Jerry <3 > \"hi\" 'yo'"},
        {"caf&#233; caf&#xE9; caf&#XE9; caf&#x00e9;&nbsp;!", "café café café café\u00A0!"},
        {"{\\an8}<i>&hellip;wait&mdash;</i>", "…wait—"},
        {"&lt;i&gt;shown&lt;/i&gt; &lt;color=#ff0000&gt;as&lt;/color&gt; written",
         "<i>shown</i> <color=#ff0000>as</color> written"},
        {"&amp;lt; once", "&lt; once"},
        {"&#0;&#xD800;&#x110000;&#99999999999;", "\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"a&#10;&#x9;b", "ab"},
        {"AT&T &unknown; &#xZZ; &#233 &; &#; & ;", "AT&T &unknown; &#xZZ; &#233 &; &#; & ;"},
    };
    for (const auto& [written, shown] : cases) {
        EXPECT_EQ(Subtitles::Parse("0:01 --> 0:02\n" + written).TextAt(1), shown) << written;
    }
}

TEST(SubtitlesTest, OverlappingCuesAreJoinedInOrderOfStart) {
    // The cues are out of order in the file. Two start at 2 s, and these keep the order of the
    // file: "short" before "also short".
    const Subtitles subtitles = Subtitles::Parse(
        "0:06 --> 0:12\nlate\n\n0:02 --> 0:04\nshort\n\n0:01 --> 0:10\nlong\n\n0:02 --> 0:03\nalso short");
    EXPECT_EQ(subtitles.TextAt(11), "late");
    EXPECT_EQ(subtitles.TextAt(2), "long\nshort\nalso short");
    EXPECT_EQ(subtitles.TextAt(7), "long\nlate");
    // Both cues that started after "long" have ended by 5 s, yet it must still be found.
    EXPECT_EQ(subtitles.TextAt(5), "long");
    // Not a number compares false with every time, so no cue may hold it.
    EXPECT_EQ(subtitles.TextAt(NAN), "");
    EXPECT_FALSE(subtitles.IsEmpty());
}

TEST(SubtitlesTest, WhatCanNeverShowIsNoCue) {
    // Besides files without a timing line, these are cues that end no later than they start, times
    // without a colon, and text of which nothing is left once tags and control characters are
    // gone.
    for (const char* file :
         {"", "\xFF\xFE", "-->", "just text", "0:02 --> 0:01\nbackwards", "0:01 --> 0:01\nno time", "1 --> 2\nno clock",
          "0:01 --> 0:02", "0:01 --> 0:02\n<i></i>", "0:01 --> 0:02\n{\\an8}&#10;"}) {
        EXPECT_TRUE(Subtitles::Parse(file).IsEmpty()) << file;
    }
}

TEST(SubtitlesTest, ADamagedFileStillGivesValidText) {
    const std::string whole = "1\r\n00:00:01,000 --> 00:00:09,000\r\n{\\an8}<i>你好</i>\r\n\r\n2\n0:02 --> 0:08\n<br>😀";
    // The fixed seed gives the same damage in every run, so a failure can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 2000; ++round) {
        std::string file = round % 2 ? whole : Utf16(u"\uFEFF0:01 --> 0:09\n😀😀<b>😀", false);
        // The first change puts in a random byte; the other two copy bytes from within the file,
        // which brings digits, brackets and line ends to odd places.
        for (int i = 0; i < 3; ++i) file[random() % file.size()] = i ? file[random() % file.size()] : random();
        // Cuts off 0 to 11 bytes, which may split a character. The shorter file has 48 bytes, so
        // the size cannot wrap below zero.
        file.resize(file.size() - random() % 12);
        const std::string text = Subtitles::Parse(file).TextAt(5);
        // The way to UTF-32 and back must change nothing. Damage may also leave no cue at 5 s, and
        // the empty text then passes.
        ASSERT_EQ(ToUtf8(ToUtf32(text)), text);
    }
}

}  // namespace
}  // namespace reelpath
