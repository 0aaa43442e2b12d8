#include "collection/MemoryBookRules.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace reelpath {
namespace {

// By bookmark (rows) and selected character (columns). The selected bookmark stands out from the page's edge, and the
// others make room for its larger tab.
constexpr std::array<std::array<Vec2, kBookCharacters>, kBookCharacters> kBookmarkPositions = {{
    {{{0, 261.2f}, {-22.8f, 274.5f}, {-22.8f, 274.5f}, {-22.8f, 274.5f}, {-22.8f, 274.5f}}},
    {{{-19.7f, 103.6f}, {-1, 115.3f}, {-22.8f, 142.5f}, {-22.8f, 142.5f}, {-22.8f, 142.5f}}},
    {{{-19.7f, -30.8f}, {-22.8f, -44.8f}, {-1, -18.6f}, {-22.8f, 8.7f}, {-22.8f, 8.7f}}},
    {{{-19.70026f, -163.8f}, {-22.8f, -178.8f}, {-22.8f, -178.8f}, {-1, -149.6f}, {-22.8f, -125.9f}}},
    // With the fourth selected, the fifth sits below it as with the second and third; at (-22.8, -125.9), the place
    // of the fourth while the fifth is selected, it would lie under the larger fourth tab and take no click.
    {{{-19.7f, -293.9f}, {-22.8f, -308.9f}, {-22.8f, -308.9f}, {-22.8f, -308.9f}, {-3.5f, -282.9f}}},
}};

}  // namespace

std::optional<Vec2> BookmarkPosition(int bookmark, int selected) {
    const auto inside = [](int n) { return n >= 1 && n <= kBookCharacters; };
    if (!inside(bookmark) || !inside(selected)) return std::nullopt;
    return kBookmarkPositions[bookmark - 1][selected - 1];
}

int NextPortrait(std::span<const int> unlocked, int current) {
    if (unlocked.empty()) return 0;
    const auto next = std::ranges::upper_bound(unlocked, current);
    return next == unlocked.end() ? unlocked.front() : *next;
}

MomentLook MomentLookOf(int unlockColumn, bool unlockedByServer, bool opened) {
    if (opened) return MomentLook::Played;
    return unlockColumn == 0 || unlockedByServer ? MomentLook::New : MomentLook::Locked;
}

int NumberAfter(std::string_view name, std::string_view prefix) {
    const size_t at = name.find(prefix);
    if (at == std::string_view::npos) return 0;
    const std::string_view digits = name.substr(at + prefix.size());
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return error == std::errc() && end != digits.data() ? number : 0;
}

int CharacterIndex(const std::vector<const DRCharacter*>& characters, int characterId) {
    const auto found = std::ranges::find_if(characters, [&](const DRCharacter* row) { return row->Id == characterId; });
    return found == characters.end() ? 0 : static_cast<int>(found - characters.begin());
}

}  // namespace reelpath
