/*
 * Loads the game's tables from JSON files in the game folder and answers two look-ups that cross
 * from one table to another. All tables are read while a Content is constructed, so one that fails
 * to load leaves no Content behind. The look-ups then only read.
 */
#include "rules/Content.h"

#include <fstream>
#include <sstream>

namespace reelpath {
namespace {

// The file name is the row's class name without its first two letters: DRChapter is read from
// Chapter.json.
template <class Row>
DataTable<Row> Load(const std::filesystem::path& gameFolder) {
    const std::string_view name = Row::kClassName.substr(std::string_view("DR").size());
    const auto path = gameFolder / fmt::format("Assets/GameMain/Res/DataTables/{}.json", name);
    std::ifstream file(path, std::ios::binary);
    if (!file) throw Error("the table {} cannot be read", path.string());
    std::ostringstream text;
    text << file.rdbuf();
    return DataTable<Row>(SplitToRowTexts(text.view()));
}

}  // namespace

Content::Content(const std::filesystem::path& gameFolder)
    : chapters(Load<DRChapter>(gameFolder)),
      stories(Load<DRStory>(gameFolder)),
      dramas(Load<DRDrama>(gameFolder)),
      combinations(Load<DRCombination>(gameFolder)),
      mixedCombinations(Load<DRMixedCombination>(gameFolder)),
      messages(Load<DRMessage>(gameFolder)),
      characters(Load<DRCharacter>(gameFolder)),
      levels(Load<DRFavorability>(gameFolder)),
      achievements(Load<DRAchievement>(gameFolder)),
      titbits(Load<DRTitbits>(gameFolder)) {}

int Content::StartStoryOf(int chapterId) const {
    const DRChapter* chapter = chapters.GetDataRow(chapterId);
    return chapter ? StartStoryId(*chapter, stories) : 0;
}

// Ids of 0 and below are not looked up. They give 0, the same answer as for an unknown drama.
int Content::StoryOfDrama(int dramaId) const {
    const DRDrama* drama = dramaId > 0 ? dramas.GetDataRow(dramaId) : nullptr;
    return drama ? drama->storyId : 0;
}

}  // namespace reelpath
