/*
 * Converts a save to JSON text and back, using the field names as keys.
 */
#include "rules/Save.h"

#include <nlohmann/json.hpp>

namespace reelpath {

// A field that is missing from these lists is not stored. Reading throws when a listed key is
// absent from the text, so adding or renaming a field affects saves already written.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Step, storyId, favor, counter, chats)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ChapterRecord, unlockTime, line, claimedGears)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(StoryRecord, status, everPassed, everFailed, unlockTime, passTime)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(AchievementRecord, reachTime, announced, claimed)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Save, lastStoryId, roses, chapters, stories, achievements, ways, bestLevels,
                                   watchedMoments, boughtTitbits, watchedTitbits)

Save Save::Read(std::string_view text) {
    return text.empty() ? Save() : nlohmann::json::parse(text).get<Save>();
}

std::string Save::Write() const {
    return nlohmann::json(*this).dump();
}

}  // namespace reelpath
