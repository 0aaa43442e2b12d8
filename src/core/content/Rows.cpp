#include "core/content/Rows.h"

#include "core/content/RowJson.h"
#include "engine/system/Parse.h"

namespace reelpath {

template <class Row>
void DataRow<Row>::ParseDataRow(std::string_view dataRowText) {
    static_cast<Row&>(*this) = RowJson::DeserializeObject<Row>(dataRowText);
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
    const auto found = std::ranges::find(kRowTypes, className, &DataRowType::className);
    return found == kRowTypes.end() ? nullptr : &*found;
}

std::vector<std::string_view> SplitToRowTexts(std::string_view fileText) {
    std::vector<std::string_view> lines = Split(WithoutByteOrderMark(fileText), '\n');
    std::erase(lines, "");
    return lines;
}

}  // namespace reelpath
