/*
 * Stores full screen as the current user's display mode when neither mode has an entry.
 */
#include "core/adapters/ResolutionMgr.h"

#include "core/Const.h"
#include "engine/system/Preferences.h"

namespace reelpath {

void ResolutionMgr::SetResolution() {
    Preferences& preferences = Preferences::Get();
    const std::string fullScreen = Const::PerUser(Const::SettingKey::FullScreen);
    // An entry counts whatever its value, so a stored 0 is kept too.
    if (preferences.Has(fullScreen) || preferences.Has(Const::PerUser(Const::SettingKey::WindowScreen))) return;
    preferences.SetInt(fullScreen, 1);
    preferences.Save();
}

}  // namespace reelpath
