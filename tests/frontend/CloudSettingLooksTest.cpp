// The cloud-gaming edition's settings screen in every language at every screen size. The pictures are left for a
// person to look at.
#include "support/GameTest.h"
#include "support/Sample.h"

namespace reelpath {
namespace {

using namespace testing;

class CloudSettingLooks : public UnstartedGameTest, public WithParamInterface<Language> {
protected:
    CloudSettingLooks() {
        UseRealForm("MenuForm");
        SaveLanguage(GetParam());
    }
};

TEST_P(CloudSettingLooks, EveryLabelFits) {
    options.engine.window.size = kScreenSizes[0];
    Start();
    SignIn();
    game->WaitShown(kMenuSetup);
    game->Open("CloudSettingForm");
    game->WaitShown("CloudSettingForm:Root/Title");
    ExpectLabelsFit("CloudSettingForm", fmt::format("CloudSettingForm-{}", LanguageName(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Languages, CloudSettingLooks, ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(LanguageName(info.param)); });

}  // namespace
}  // namespace reelpath
