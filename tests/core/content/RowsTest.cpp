/*
 * Feeds table texts to the row parser and checks the rows or the message that comes out. Parse
 * splits a text into rows and builds the table; FailureOf runs a parse and hands its error back as
 * text, or says that nothing was thrown. One bad row fails the whole table, so the tests with a
 * bad line compare the message and not the rows.
 */
#include "core/content/RowJson.h"
#include "core/content/Rows.h"
#include "support/Checks.h"

namespace reelpath {
namespace {

template <class Row>
DataTable<Row> Parse(std::string_view text) {
    return DataTable<Row>(SplitToRowTexts(text));
}

TEST(RowsTest, ColumnsAreReadByTheirKeysAndTheRestKeepTheirDefaults) {
    const auto dramas = Parse<DRDrama>(
        "\xEF\xBB\xBF"
        R"({"Id": 7, "task": 5, "SpecialId": [3, 4], "option2": 12, "unlock2": "1:9", "videoId": null, "extra": {}})"
        "\r\n\n");
    const DRDrama& drama = *dramas.GetDataRow(7);
    EXPECT_EQ(drama.task, TaskEnum::QTE);
    EXPECT_THAT(drama.SpecialId, ElementsAre(3, 4));
    // The two numbered families are indexed differently: option2 lands at index 1 of its list,
    // whereas unlock2 lands at index 2.
    EXPECT_THAT(drama.option.values, ElementsAre(0, 12, 0, 0, 0));
    // The joined text equals 1:9 only if the other three are empty, which also shows that a null
    // leaves videoId at its default.
    EXPECT_EQ(drama.unlock[2] + drama.unlock[0] + drama.unlock[6] + drama.videoId, "1:9");

    const auto character = RowJson::DeserializeObject<DRCharacter>(R"({"unlock": 1, "unlock6": 2})");
    const auto again = RowJson::DeserializeObject<DRCharacter>(RowJson::SerializeObject(character));
    // In this row type unlock is a field of its own and unlock6 goes to momentUnlock; both must
    // survive being written and read again.
    EXPECT_EQ(again.unlock, 1);
    EXPECT_EQ(again.momentUnlock[6], 2);
}

TEST(RowsTest, RowsKeepTheFilesOrderAndTheExtremesFollowTheIds) {
    const auto titbits = Parse<DRTitbits>(R"({"Id": 5, "sort": 2})"
                                          "\n"
                                          R"({"Id": 9, "sort": 1})"
                                          "\n"
                                          R"({"Id": 2, "sort": 2})");
    EXPECT_EQ(titbits.MinIdDataRow()->Id, 2);
    EXPECT_EQ(titbits.MaxIdDataRow()->Id, 9);
    // Ids 5 and 2 both match, and the one that stands first in the file wins. The sort below keeps
    // these two in the same order, since their sort values are equal.
    EXPECT_EQ(titbits.GetDataRow([](const DRTitbits& row) { return row.sort == 2; })->Id, 5);
    EXPECT_EQ(titbits.GetDataRow(3), nullptr);
    std::vector<int> sorted;
    for (const DRTitbits* row :
         titbits.GetDataRows([](auto&) { return true; }, [](auto&a, auto&b) { return a.sort < b.sort; })) {
        sorted.push_back(row->Id);
    }
    EXPECT_THAT(sorted, ElementsAre(9, 5, 2));
}

TEST(RowsTest, ABadRowFailsTheTable) {
    EXPECT_EQ(FailureOf([] { Parse<DRWord_en>("{\"Id\": 1}\n{\"Id\": 1}"); }),
              "line 2: Already exist '1' in data table 'DRWord_en'. Line 1 has it first.");
    // Each of these follows a good row, so the failure comes from the line itself. 2147483648 is
    // one more than a 32-bit int can hold. Null is refused for the number in key, although the
    // string column videoId took it above.
    for (const std::string line :
         {" ", "[]", "null", R"({"Id": 1)", R"({"key": "3"})", R"({"key": 1.5})", R"({"key": null})",
          R"({"key": 2147483648})", R"({"time": true})", R"({"position": [1, "x"]})", R"({"position": 1})"}) {
        EXPECT_THAT(FailureOf([&] { Parse<DRQte>("{\"Id\": 9}\n" + line); }),
                    HasSubstr("Can not parse data table 'DRQte' at '" + line + "' with exception"));
    }
    // Reading such deep nesting by recursion could exhaust the stack; it has to end in an ordinary
    // error instead.
    EXPECT_THAT(FailureOf([] { Parse<DRQte>(std::string(100'000, '[') + std::string(100'000, ']')); }),
                HasSubstr("not a JSON object"));
}

// The text as UTF-16, in little-endian or big-endian order, with or without the byte order mark.
std::string Utf16(std::string_view ascii, bool littleEndian, bool mark) {
    std::string bytes = mark ? (littleEndian ? "\xFF\xFE" : "\xFE\xFF") : "";
    // An ASCII character becomes its own byte and a zero byte, so the result is right for ASCII
    // text alone.
    for (const char c : ascii) bytes += littleEndian ? std::string{c, '\0'} : std::string{'\0', c};
    return bytes;
}

TEST(RowsTest, EveryBadLineIsNamedByItsNumberAndWhatIsWrongWithIt) {
    struct Case {
        std::string file;
        // Empty for a file that loads.
        std::string line;
        std::string reason;
    };
    const std::string two = "{\"Id\": 1}\n{\"Id\": 2}\n";
    // Byte numbers count from 1 within the line: {"Id": 3, takes nine bytes, so the NUL after it
    // is byte 10. That row is built with its length of 24, because a plain C string would end at
    // the NUL.
    for (const auto& [file, line, reason] : {
             Case{"\xEF\xBB\xBF{\"Id\": 1}\r\n{\"Id\": 2, \"chapter\": 3}\r\n", "", ""},
             Case{"{\"Id\": 1, \"text\": \"心 ✓ 😀\"}\n\n\n{\"Id\": 2}", "", ""},
             Case{two + std::string("{\"Id\": 3,\0 \"chapter\": 3}", 24), "line 3: ", "it holds a NUL byte (byte 10)"},
             Case{Utf16(two, true, true), "line 1: ", "the file is in UTF-16, and a table must be in UTF-8"},
             Case{Utf16(two, true, false), "line 1: ", "the file is in UTF-16, and a table must be in UTF-8"},
             Case{Utf16(two, false, true), "line 1: ", "the file is in UTF-16, and a table must be in UTF-8"},
             Case{two + "\n{\"chapter\": 3}", "line 4: ", "it has no Id"},
             Case{"{\"Id\": 0, \"chapter\": 3}\n" + two, "line 1: ", "its Id is 0, and an Id must be 1 or more"},
             Case{two + "{\"Id\": -2}", "line 3: ", "its Id is -2, and an Id must be 1 or more"},
             Case{two + "[3]", "line 3: ", "it is not a JSON object but an array"},
             Case{"{\"Id\": 1, \"text\": \"caf\xE9\"}", "line 1: ", "it is not UTF-8 (byte 23 is 0xE9)"},
             Case{two + "{\"Id\": 3, \"text\": \"\xED\xA0\x80\"}", "line 3: ", "it is not UTF-8 (byte 20 is 0xED)"},
             Case{two + "{\"Id\": 3, \"chapter\": \"3\"}", "line 3: ", "the value of chapter does not fit"},
             Case{two + "{\"Id\": 3, \"icon\": 3}", "line 3: ", "the value of icon does not fit: type must be string"},
             Case{two + "{\"Id\": 3,", "line 3: ", "it is not JSON (at its end: syntax error"},
             Case{two + "{\"Id\": 3, x}", "line 3: ", "it is not JSON (at byte 11: syntax error"},
             Case{"{\"Id\": 1}\r\n\r\n{\"Id\": 2}\r\n", "line 2: ", "it holds only white space"},
             Case{two + "{\"Id\": 1}", "line 3: ", "Already exist '1' in data table 'DRStory'. Line 1 has it first."},
         }) {
        const std::string failure = FailureOf([&] { Parse<DRStory>(file); });
        if (line.empty()) {
            EXPECT_EQ(failure, "nothing was thrown");
        } else {
            EXPECT_THAT(failure, testing::StartsWith(line)) << file;
            EXPECT_THAT(failure, HasSubstr(reason)) << file;
        }
    }

    // The line is quoted as a log or a label can show it, and cut short.
    const std::string quoted =
        FailureOf([] { Parse<DRStory>("{\"text\": \"\xE9\t" + std::string(1000, 'x') + "\"}"); });
    EXPECT_THAT(quoted, HasSubstr("at '{\"text\": \"\\xE9\\x09xxxx"));
    EXPECT_THAT(quoted, HasSubstr("xxx…' with exception 'it is not UTF-8"));
    // The row alone has more than 1000 characters; the limit is on the message as a whole.
    EXPECT_LT(quoted.size(), 300u);
}

}  // namespace
}  // namespace reelpath
