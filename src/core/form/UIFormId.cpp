/*
 * Maps the text of a form's name to its UIFormId through a hand-kept list of pairs.
 */
#include "core/form/UIFormId.h"

#include "engine/ui/LayoutValue.h"

namespace reelpath {

UIFormId ParseUIFormId(std::string_view name) {
    using enum UIFormId;
    // C++ offers no way from a text to an enumerator, so a form added to the enum needs its row
    // here as well, or its name is refused like a misspelt one. "PlayForm" gives 100105, for
    // instance. "Undefined" is a listed name too, so it parses to 0 and raises no error; a caller
    // that needs a real form has to check for it.
    const Choices<UIFormId> forms = {
        {"Undefined", Undefined},
        {"LaunchForm", LaunchForm},
        {"DialogForm", DialogForm},
        {"MenuForm", MenuForm},
        {"LoadingForm", LoadingForm},
        {"SteamLoginForm", SteamLoginForm},
        {"LoginForm", LoginForm},
        {"PlayForm", PlayForm},
        {"ChapterForm", ChapterForm},
        {"StorylineForm", StorylineForm},
        {"ChapterEndForm", ChapterEndForm},
        {"MemoryForm", MemoryForm},
        {"AchievementReachForm", AchievementReachForm},
        {"PhotoPreviewForm", PhotoPreviewForm},
        {"PlayVideoForm", PlayVideoForm},
        {"FavorLevelUpForm", FavorLevelUpForm},
        {"OptUnlockTipsForm", OptUnlockTipsForm},
        {"EndingForm", EndingForm},
        {"FavorEventForm", FavorEventForm},
        {"RewardGetForm", RewardGetForm},
        {"SetUpForm", SetUpForm},
        {"TitbitsTipsForm", TitbitsTipsForm},
        {"ChatForm", ChatForm},
        {"CsResultForm", CsResultForm},
        {"SteamDialogForm", SteamDialogForm},
        {"TokenInvalidForm", TokenInvalidForm},
        {"SettingForm", SettingForm},
        {"ActivityForm", ActivityForm},
        {"EpicLoginForm", EpicLoginForm},
        {"CloudSettingForm", CloudSettingForm},
        {"LoadingUIForm", LoadingUIForm},
    };
    return ParseChoice<UIFormId>(name, forms);
}

}  // namespace reelpath
