// The rows that describe the characters and what the player collects. Names and texts are word ids, and pictures
// are sprite names.
#pragma once

#include "core/content/DataRow.h"

namespace reelpath {

// A character, with five portraits and six moments.
struct DRCharacter : DataRow<DRCharacter> {
    static constexpr std::string_view kClassName = "DRCharacter";

    std::string icon;
    int name = 0;
    int initialLove = 0;
    int unlock = 0;  // the story whose passing makes them met; 0 or less is from the start
    int sort = 0;
    int age = 0;
    int birthday = 0;
    int star = 0;
    int bloodType = 0;
    int career = 0;
    Numbered<std::string, 5> portraitlittle;
    Numbered<std::string, 5> portrait;
    Numbered<std::string, 5> portraitlevelup;
    Numbered<int, 5> portraitunlock;  // favor levels
    Numbered<std::string, 6> moment;
    Numbered<int, 6> text;
    Numbered<std::string, 6> picture;
    Numbered<int, 6> momentUnlock;  // 0 is open from the start
    std::string normalIcon;
    std::string highlightIcon;
    std::string selectIcon;
    std::string normalIconTitbits;
    std::string selectIconTitbits;
    std::string favorEventIcon;

    void Columns(auto&& column) {
        column("icon", icon);
        column("name", name);
        column("initialLove", initialLove);
        column("unlock", unlock);
        column("sort", sort);
        column("age", age);
        column("birthday", birthday);
        column("star", star);
        column("bloodType", bloodType);
        column("career", career);
        column("portraitlittle", portraitlittle);
        column("portrait", portrait);
        column("portraitlevelup", portraitlevelup);
        column("portraitunlock", portraitunlock);
        column("moment", moment);
        column("text", text);
        column("picture", picture);
        column("unlock", momentUnlock);
        column("normalIcon", normalIcon);
        column("highlightIcon", highlightIcon);
        column("selectIcon", selectIcon);
        column("normalIconTitbits", normalIconTitbits);
        column("selectIconTitbits", selectIconTitbits);
        column("favorEventIcon", favorEventIcon);
    }
};

// A favor level; the id is the level.
struct DRFavorability : DataRow<DRFavorability> {
    static constexpr std::string_view kClassName = "DRFavorability";

    int name = 0;
    int text = 0;
    int number = 0;  // the favor that it takes

    void Columns(auto&& column) {
        column("name", name);
        column("text", text);
        column("number", number);
    }
};

// An achievement.
struct DRAchievement : DataRow<DRAchievement> {
    static constexpr std::string_view kClassName = "DRAchievement";

    int name = 0;
    int text = 0;
    std::string target;
    std::string icon;
    int reward = 0;  // roses

    void Columns(auto&& column) {
        column("name", name);
        column("text", text);
        column("target", target);
        column("icon", icon);
        column("reward", reward);
    }
};

// An extra clip of a character, bought with roses.
struct DRTitbits : DataRow<DRTitbits> {
    static constexpr std::string_view kClassName = "DRTitbits";

    int character = 0;
    int name = 0;
    std::string video;
    std::string picture;
    int unlock = 0;  // the favor level that it takes
    int unlockPay = 0;
    int sort = 0;

    void Columns(auto&& column) {
        column("character", character);
        column("name", name);
        column("video", video);
        column("picture", picture);
        column("unlock", unlock);
        column("unlockPay", unlockPay);
        column("sort", sort);
    }
};

}  // namespace reelpath
