/*
 * Fills the table that maps a layout's type name to the form class behind it. The one function
 * runs while the game is constructed, after the framework, core, media and story types are added
 * and before the first scene is loaded.
 */
#include "app/FormRegistry.h"

#include "collection/AchievementReachForm.h"
#include "collection/FavorEventForm.h"
#include "collection/FavorLevelUpForm.h"
#include "collection/MemoryForm.h"
#include "collection/OptUnlockTipsForm.h"
#include "collection/PhotoPreviewForm.h"
#include "collection/RewardGetForm.h"
#include "collection/TitbitsTipsForm.h"
#include "core/dialog/DialogForm.h"
#include "core/dialog/SteamDialogForm.h"
#include "core/dialog/TokenInvalidForm.h"
#include "frontend/LaunchForm.h"
#include "frontend/LoadingForm.h"
#include "frontend/LoadingUIForm.h"
#include "frontend/cloud/CloudSettingForm.h"
#include "frontend/login/LoginForm.h"
#include "frontend/menu/MenuForm.h"
#include "frontend/settings/SetUpForm.h"
#include "frontend/settings/SettingForm.h"
#include "play/CsResultForm.h"
#include "play/PlayForm.h"
#include "play/PlayVideoForm.h"
#include "play/chat/ChatForm.h"
#include "story/ChapterEndForm.h"
#include "story/ChapterForm.h"
#include "story/EndingForm.h"
#include "story/StorylineForm.h"

namespace reelpath {

// The string is a key of its own that the compiler cannot check against the class. Renaming a
// class leaves the string as it was, so a changed string has to be changed wherever a layout uses
// it too. A new form needs its include above and one line here. The lines are kept in alphabetical
// order, which makes a missing or doubled name easy to spot.
void AddFormTypes(LayoutTypes& types) {
    types.Add<AchievementReachForm>("AchievementReachForm");
    types.Add<ChapterEndForm>("ChapterEndForm");
    types.Add<ChapterForm>("ChapterForm");
    types.Add<ChatForm>("ChatForm");
    types.Add<CloudSettingForm>("CloudSettingForm");
    types.Add<CsResultForm>("CsResultForm");
    types.Add<DialogForm>("DialogForm");
    types.Add<EndingForm>("EndingForm");
    types.Add<FavorEventForm>("FavorEventForm");
    types.Add<FavorLevelUpForm>("FavorLevelUpForm");
    types.Add<LaunchForm>("LaunchForm");
    types.Add<LoadingForm>("LoadingForm");
    types.Add<LoadingUIForm>("LoadingUIForm");
    types.Add<LoginForm>("LoginForm");
    types.Add<MemoryForm>("MemoryForm");
    types.Add<MenuForm>("MenuForm");
    types.Add<OptUnlockTipsForm>("OptUnlockTipsForm");
    types.Add<PhotoPreviewForm>("PhotoPreviewForm");
    types.Add<PlayForm>("PlayForm");
    types.Add<PlayVideoForm>("PlayVideoForm");
    types.Add<RewardGetForm>("RewardGetForm");
    types.Add<SetUpForm>("SetUpForm");
    types.Add<SettingForm>("SettingForm");
    types.Add<SteamDialogForm>("SteamDialogForm");
    types.Add<StorylineForm>("StorylineForm");
    types.Add<TitbitsTipsForm>("TitbitsTipsForm");
    types.Add<TokenInvalidForm>("TokenInvalidForm");
}

}  // namespace reelpath
