/*
 * Cuts a table's file into numbered lines, finds a row type by its class name, and fills a row
 * from one line. The row classes share a single ParseDataRow, compiled here once for each of them.
 * A new row class needs both an instantiation, without which its ParseDataRow does not link, and
 * an entry in kRowTypes, without which its name is not found.
 */
#include "core/content/Rows.h"

#include "core/content/RowJson.h"
#include "engine/system/Parse.h"

namespace reelpath {

template <class Row>
void DataRow<Row>::ParseDataRow(std::string_view dataRowText) {
    const RowJson::Json json = RowJson::ParseObject(dataRowText);
    // Filled apart from this object, so that a throw here or in the checks below leaves the old
    // values in place.
    Row row = RowJson::FromJson<Row>(json);
    // A column that refers to no row holds 0 or less, and so would find such a row.
    if (!json.contains("Id")) throw Error("it has no Id");
    if (row.Id < 1) throw Error("its Id is {}, and an Id must be 1 or more", row.Id);
    // Row derives from DataRow<Row>, so this object is the base part of a whole Row, and the
    // assignment replaces all its columns.
    static_cast<Row&>(*this) = std::move(row);
}

// Here and nowhere else, so that only this file is slowed down by the JSON library.
template struct DataRow<DRChapter>;
template struct DataRow<DRStory>;
template struct DataRow<DRDrama>;
template struct DataRow<DRCombination>;
template struct DataRow<DRMixedCombination>;
template struct DataRow<DRQte>;
template struct DataRow<DRClue>;
template struct DataRow<DRElement>;
template struct DataRow<DRCSTips>;
template struct DataRow<DREnding>;
template struct DataRow<DRChapterEnd>;
template struct DataRow<DRMessage>;
template struct DataRow<DRCharacter>;
template struct DataRow<DRFavorability>;
template struct DataRow<DRAchievement>;
template struct DataRow<DRTitbits>;
template struct DataRow<DRUIForm>;
template struct DataRow<DRMusic>;
template struct DataRow<DRSound>;
template struct DataRow<DRUISound>;
template struct DataRow<DRVideo>;
template struct DataRow<DRWord>;

namespace {

template <class... Rows>
constexpr std::array kTypes = {DataRowType::Of<Rows>()...};

constexpr std::span<const DataRowType> kRowTypes =
    kTypes<DRChapter, DRStory, DRDrama, DRCombination, DRMixedCombination, DRQte, DRClue, DRElement, DRCSTips, DREnding,
           DRChapterEnd, DRMessage, DRCharacter, DRFavorability, DRAchievement, DRTitbits, DRUIForm, DRMusic, DRSound,
           DRUISound, DRVideo, DRWord_cn, DRWord_tc, DRWord_en, DRWord_jpn, DRWord_krn>;

}  // namespace

const DataRowType* FindDataRowType(std::string_view className) {
    // The match is exact, case included. The pointer returned stays valid, because the array
    // behind the span is static.
    const auto found = std::ranges::find(kRowTypes, className, &DataRowType::className);
    return found == kRowTypes.end() ? nullptr : &*found;
}

std::vector<RowText> SplitToRowTexts(std::string_view fileText) {
    std::vector<RowText> rows;
    int line = 0;
    for (const std::string_view text : Split(WithoutByteOrderMark(fileText), '\n')) {
        // Counted before empty lines are dropped, so that the number is the one in the file: "A",
        // an empty line and "B" give rows at 1 and 3.
        ++line;
        if (!text.empty()) rows.push_back({text, line});
    }
    return rows;
}

}  // namespace reelpath
