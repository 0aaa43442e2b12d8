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
    EXPECT_THAT(drama.option.values, ElementsAre(0, 12, 0, 0, 0));
    EXPECT_EQ(drama.unlock[2] + drama.unlock[0] + drama.unlock[6] + drama.videoId, "1:9");

    const auto character = RowJson::DeserializeObject<DRCharacter>(R"({"unlock": 1, "unlock6": 2})");
    const auto again = RowJson::DeserializeObject<DRCharacter>(RowJson::SerializeObject(character));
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
              "Already exist '1' in data table 'DRWord_en'.");
    for (const std::string line :
         {" ", "[]", "null", R"({"Id": 1)", R"({"key": "3"})", R"({"key": 1.5})", R"({"key": null})",
          R"({"key": 2147483648})", R"({"time": true})", R"({"position": [1, "x"]})", R"({"position": 1})"}) {
        EXPECT_THAT(FailureOf([&] { Parse<DRQte>("{\"Id\": 9}\n" + line); }),
                    HasSubstr("Can not parse data table 'DRQte' at '" + line + "' with exception"));
    }
    EXPECT_THAT(FailureOf([] { Parse<DRQte>(std::string(100'000, '[') + std::string(100'000, ']')); }),
                HasSubstr("not a JSON object"));
}

}  // namespace
}  // namespace reelpath
