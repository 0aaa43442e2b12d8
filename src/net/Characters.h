// The characters as every screen lists them, and the favor progress that their badges show.
#pragma once

#include <string>
#include <vector>

#include "core/content/Rows.h"
#include "net/PlayerDataModel.h"

namespace reelpath {

// Ascending `sort`; those whose `sort` is 0 or less come after them, by id.
std::vector<const DRCharacter*> CharactersInDisplayOrder();

// "gained/span" within the player's present level with the character; at the top level both are that
// level's span, a full bar.
std::string FavorProgressText(const PlayerDataModel& model, int characterId);

}  // namespace reelpath
