/*
 * Turns the opening's loosely typed user data into a page and a character, and works out the clip
 * name and the leaves of a page turn, without touching the screen.
 */
#include "collection/MemoryFormRules.h"

#include <algorithm>

#include <fmt/format.h>

namespace reelpath {

MemoryOpening ReadMemoryOpening(const UserData& userData) {
    MemoryOpening opening;
    if (!userData.has_value()) return opening;
    const auto* array = As<UserDataArray>(userData);
    if (!array) {
        opening.problem = "it is not {page, character id}";
        return opening;
    }
    // An empty array counts as no user data: page 1, and no problem reported.
    if (array->empty()) return opening;

    if (const int* page = As<int>((*array)[0])) {
        // An unsigned test, so a negative page is as unknown as a large one.
        const auto tag = static_cast<unsigned>(*page);
        // 0 and 1 give 1, 2 gives 2, and 4 gives 0; -1 wraps to a huge unsigned value and so gives
        // 0 too.
        opening.page = tag <= 1 ? 1 : tag <= static_cast<unsigned>(kMemoryPageCount) ? static_cast<int>(tag) : 0;
    } else {
        opening.problem = "its page is not a number";
    }
    if (array->size() < 2) {
        if (opening.problem.empty()) opening.problem = "it has no character id";
    } else if (const int* id = As<int>((*array)[1])) {
        opening.characterId = *id;
    } else if (opening.problem.empty()) {
        opening.problem = "its character id is not a number";
    }
    return opening;
}

std::string PageTurnClip(int from, int to) {
    return fmt::format("page_{0}_{1}", from, to);
}

std::vector<int> TurningLeaves(int from, int to) {
    std::vector<int> leaves;
    // From 3 to 1 gives 1 and 2, the same as from 1 to 3. Equal pages give none, and the clamps
    // keep the leaves within the real pages.
    for (int page = std::max(std::min(from, to), 1); page < std::min(std::max(from, to), kMemoryPageCount + 1); ++page)
        leaves.push_back(page);
    return leaves;
}

}  // namespace reelpath
