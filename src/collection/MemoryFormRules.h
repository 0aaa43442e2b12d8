// The collection screen's frame as plain functions of plain values: which page an opening asks for, and which clip
// and which leaves a page turn uses.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/UserData.h"

namespace reelpath {

// The pages' roots in the order of their tabs (1 to 3), which is also the order of the sheets in the scrapbook.
inline constexpr std::string_view kMemoryPageRoots[] = {"AchievementUI", "MemoryOfTVSeriesUI", "HighlightsUI"};
inline constexpr int kMemoryPageCount = 3;

struct MemoryOpening {
    // 1 to 3; 0 opens no page and selects no tab.
    int page = 1;
    // None leaves the character at which the memory book opens as it was.
    std::optional<int> characterId;
    // Why the user data could not be read in full; empty when it could.
    std::string problem;
};

// The user data is nothing, or {page, character id} as boxed ints. Page 0 counts as 1, and any page outside 1 to 3
// (a negative one too) opens none. What cannot be read is left out: a page that is not an int opens the first page.
MemoryOpening ReadMemoryOpening(const UserData& userData);

// "page_1_3" for the turn from page 1 to page 3.
std::string PageTurnClip(int from, int to);

// The pages whose sheets turn over between two pages: from the lower one up to the one before the higher, which lies
// still underneath. Forwards they turn away, backwards they come back down, so the lower page is always on top.
std::vector<int> TurningLeaves(int from, int to);

}  // namespace reelpath
