// The forms, by their row in the "UIForm" table.
#pragma once

#include <string_view>

namespace reelpath {

enum class UIFormId {
    Undefined = 0,
    LaunchForm = 100,
    DialogForm = 10101,
    MenuForm = 100101,
    LoadingForm = 100102,
    SteamLoginForm = 100103,
    LoginForm = 100104,
    PlayForm = 100105,
    ChapterForm = 100106,
    StorylineForm = 100107,
    ChapterEndForm = 100108,
    MemoryForm = 100109,
    AchievementReachForm = 100110,
    PhotoPreviewForm = 100111,
    PlayVideoForm = 100112,
    FavorLevelUpForm = 100113,
    OptUnlockTipsForm = 100114,
    EndingForm = 100115,
    FavorEventForm = 100116,
    RewardGetForm = 100117,
    SetUpForm = 100118,
    TitbitsTipsForm = 100119,
    ChatForm = 100120,
    CsResultForm = 100121,
    SteamDialogForm = 100122,
    TokenInvalidForm = 100123,
    SettingForm = 100124,
    ActivityForm = 100125,
    EpicLoginForm = 100126,
    CloudSettingForm = 100128,
    LoadingUIForm = 100129,
};

// Throws an Error for a text that is none of those names.
UIFormId ParseUIFormId(std::string_view name);

namespace UIGroupName {
// The screens.
constexpr std::string_view UI = "UI";
// Dialogs and pop-ups.
constexpr std::string_view Dialog = "Dialog";
}  // namespace UIGroupName

}  // namespace reelpath
