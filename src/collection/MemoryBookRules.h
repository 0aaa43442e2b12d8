// The memory book's rules over plain values: where the bookmarks sit, which portrait the photo shows next, how a
// moment looks, and the numbers that the page's widgets carry in their names.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/content/CollectionRows.h"
#include "engine/system/Math.h"

namespace reelpath {

// One spread, and one bookmark, per character.
inline constexpr int kBookCharacters = 5;
inline constexpr int kMomentsPerCharacter = 6;

// The anchored position of bookmark `bookmark` while the spread of character `selected` is shown, both counted from 1,
// in the frame of the book's right edge. None outside the five: such a bookmark keeps its place.
std::optional<Vec2> BookmarkPosition(int bookmark, int selected);

// The portrait that follows `current` among the unlocked ones (ascending): the next higher number, else the first, so
// that portraits unlocked out of order are skipped over. 0 when none is unlocked.
int NextPortrait(std::span<const int> unlocked, int current);

enum class MomentLook {
    Locked,  // "Lock"
    New,     // "Normal" with "New"
    Played,  // "Normal" alone
};

// `unlockColumn` is the row's unlock{K}: 0 opens the moment from the start, anything else waits for the server.
MomentLook MomentLookOf(int unlockColumn, bool unlockedByServer, bool opened);

// The number that follows `prefix` in `name` ("Tag3" gives 3, "Moment_6" 6); 0 when no digits follow it.
int NumberAfter(std::string_view name, std::string_view prefix);

// The place of the character in the list; 0 when it is not there.
int CharacterIndex(const std::vector<const DRCharacter*>& characters, int characterId);

}  // namespace reelpath
