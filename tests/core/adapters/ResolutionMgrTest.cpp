/*
 * Runs SetResolution against different stored settings and reads back what it left: a full screen
 * value of 1 appears only when neither display mode was stored, and a stored 0 survives.
 */
#include "core/Const.h"
#include "core/adapters/ResolutionMgr.h"
#include "engine/system/Application.h"
#include "engine/system/Preferences.h"
#include "support/GameTest.h"

namespace reelpath {
namespace {

using ResolutionMgrTest = GameTest;

TEST_F(ResolutionMgrTest, OnlyAUserWithoutADisplayModeGetsTheFullScreen) {
    const std::string fullScreen = Const::PerUser(Const::SettingKey::FullScreen);
    Preferences& preferences = Preferences::Get();
    const auto modeAfterEntering = [&] {
        ResolutionMgr::Instance()->SetResolution();
        // The default of -1 marks a setting that is not stored, which a 0 could not show.
        return preferences.GetInt(fullScreen, -1);
    };

    preferences.RemoveAll();
    preferences.SetInt(Const::PerUser(Const::SettingKey::WindowScreen), 1);
    EXPECT_EQ(modeAfterEntering(), -1);

    preferences.RemoveAll();
    EXPECT_EQ(modeAfterEntering(), 1);
    EXPECT_THAT(ReadFile(Application::Get().DataFolder() / "preferences.json"), HasSubstr(fullScreen));

    preferences.SetInt(fullScreen, 0);
    EXPECT_EQ(modeAfterEntering(), 0);
}

}  // namespace
}  // namespace reelpath
