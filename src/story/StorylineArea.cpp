/*
 * Turns the text of a map layout's attributes into the band ids and scroll limits of a
 * StorylineArea. Malformed ids, reversed ranges and a limitY without its limitX raise an Error.
 */
#include "story/StorylineArea.h"

#include "engine/system/Error.h"
#include "engine/system/Parse.h"

namespace reelpath {
namespace {

// Story ids parted by white space.
std::set<int> ReadIds(std::string_view text) {
    // Being a set, it drops repeats and sorts: "12 7 12" gives 7 and 12.
    std::set<int> ids;
    for (std::string_view word : SplitWords(text)) {
        const std::optional<int> id = ParseNumber<int>(word);
        if (!id) throw Error("\"{}\" is not a story id", word);
        ids.insert(*id);
    }
    return ids;
}

Vec2 ReadRange(std::string_view text) {
    const Vec2 range = ParseValue<Vec2>(text);
    // Equal ends are accepted; a low of 5 with a high of 3 is not.
    if (range.x > range.y) throw Error("\"{}\" is not a range from low to high", text);
    return range;
}

}  // namespace

void StorylineArea::Describe(LayoutTypeBuilder<StorylineArea>& type) {
    type.Custom("top", [](StorylineArea& area, std::string_view text) { area.topIds = ReadIds(text); })
        .Custom("bottom", [](StorylineArea& area, std::string_view text) { area.bottomIds = ReadIds(text); })
        .Custom("limitX",
                [](StorylineArea& area, std::string_view text) {
                    // This creates both ranges at once, with y still at its default, so limitY has
                    // to follow and fill in the second.
                    area.limits.emplace(Limits{ReadRange(text), Vec2()});
                })
        .Custom("limitY", [](StorylineArea& area, std::string_view text) {
            if (!area.limits) throw Error("limitY needs limitX before it");
            (*area.limits)[1] = ReadRange(text);
        });
}

}  // namespace reelpath
