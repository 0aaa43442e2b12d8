// All that is stored of one player's game. Favor, counters and chats are not stored as totals: they are the sums of
// the steps on the lines, so that playing a story again gains nothing twice. Times are Unix seconds.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace reelpath {

// Message ids by conversation.
using Chats = std::map<int, std::vector<int>>;

// One story on a line, with what passing it has brought.
struct Step {
    int storyId = 0;
    // Changes by character.
    std::map<int, int> favor = {};
    int counter = 0;
    Chats chats = {};
};

// The player's way through a chapter.
using Line = std::vector<Step>;

struct ChapterRecord {
    int unlockTime = 0;
    Line line = {};
    std::set<int> claimedGears = {};
};

struct StoryRecord {
    // Of its latest playing; a v1::StoryStatus.
    int status = 0;
    bool everPassed = false;
    bool everFailed = false;
    int unlockTime = 0;
    int passTime = 0;
};

struct AchievementRecord {
    int reachTime = 0;
    bool announced = false;
    bool claimed = false;
};

struct Save {
    // An empty text is a new player's.
    static Save Read(std::string_view text);
    std::string Write() const;

    int lastStoryId = 0;
    int roses = 0;
    // The unlocked chapters, the stories that have been entered, and the achievements reached.
    std::map<int, ChapterRecord> chapters;
    std::map<int, StoryRecord> stories;
    std::map<int, AchievementRecord> achievements;
    // For each story that a passed one has led to, the line that last led there.
    std::map<int, Line> ways;
    // The highest favor level ever, by character.
    std::map<int, int> bestLevels;
    // Character and number.
    std::set<std::pair<int, int>> watchedMoments;
    std::set<int> boughtTitbits;
    std::set<int> watchedTitbits;
};

}  // namespace reelpath
