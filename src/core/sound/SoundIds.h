// The rows of the "Music" and "UISound" tables, and the names of the sound groups.
#pragma once

#include <string_view>

namespace reelpath {

enum class Music {
    Menu = 100101,
    Chat = 100102,
    ChapterEnd = 100103,
};

enum class UISound {
    Click = 100101,
    Hover = 100102,
    MenuZoom = 100103,
    ChapterPress = 100104,
    PageTurn = 100105,
    BookFlip = 100106,
    TitbitsIntro = 100107,
    DayTurn = 100108,
    CombinationRise = 100109,
    CombinationFall = 100110,
    FavorRise = 100111,
    FavorFall = 100112,
    LevelUp = 100113,
    TaskBanner = 100114,
    MessageIn = 100115,
    MessageOut = 100116,
    Achievement = 100117,
    Reward = 100118,
    PromptHit = 100119,
    PromptMiss = 100120,
};

namespace SoundGroupName {
constexpr std::string_view Music = "Music";
// The voice track's.
constexpr std::string_view Sound = "Sound";
constexpr std::string_view UISound = "UISound";
}  // namespace SoundGroupName

}  // namespace reelpath
