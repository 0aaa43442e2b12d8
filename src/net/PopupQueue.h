// Keeps pop-ups and the play screen's banners from showing on top of each other. Whoever finds the space taken queues
// an entry, and whatever frees the space asks for the next one.
#pragma once

#include <deque>
#include <optional>
#include <variant>
#include <vector>

#include "api/Messages.h"
#include "core/form/UIFormId.h"

namespace reelpath {

struct AchievementReach {
    std::vector<int> ids;
    bool reported = false;
};

struct FavorLevelUp {
    v1::FavorReward reward;
};

struct FavorValueChange {
    int characterId = 0;
    // Negative for a fall.
    int change = 0;
};

// Entries outlive a restart and the rows do not, so these name their row by its id.
struct CombinationChange {
    int rowId = 0;
    bool rise = false;
    int value = 0;
    int change = 0;
};
struct ComValueChange : CombinationChange {};
struct MixComValueChange : CombinationChange {};

// What the queue needs of the play screen. Each show answers whether anything came up.
class PlayBanners {
public:
    virtual bool IsExistFavorOrCombination() const = 0;
    virtual bool UpdateFavorInfo(const FavorValueChange& change) = 0;
    virtual bool SetCombinationInfo(const ComValueChange& change) = 0;
    virtual bool SetMixCombinationInfo(const MixComValueChange& change) = 0;

protected:
    ~PlayBanners() = default;
};

class PopupQueue {
public:
    using Entry = std::variant<AchievementReach, FavorLevelUp, FavorValueChange, ComValueChange, MixComValueChange>;

    void UIEnqueue(Entry entry) { entries_.push_back(std::move(entry)); }
    std::optional<Entry> UIDequeue();
    const std::deque<Entry>& GetUIQueue() const { return entries_; }

    // Shows the oldest entry that can show, and no other. A banner is dropped while the play screen is closed, or when
    // its row is missing, and the next entry is tried, since nothing else would ask for it.
    void CheckUIQueue();

    // Whether the play screen is open and shows one of its banners.
    static bool IsExistFavorOrCombination();
    // Whether the pop-up is open or asked for: it opens a frame later, and until it has closed it refuses another.
    static bool IsPopupTaken(UIFormId popup);

private:
    std::deque<Entry> entries_;
};

}  // namespace reelpath
