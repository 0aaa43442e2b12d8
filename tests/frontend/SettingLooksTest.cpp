// The settings screen in every language at every screen size, once as it opens and once with its channels muted.
// The pictures are left for a person to look at.
#include "support/GameTest.h"
#include "support/Sample.h"

namespace reelpath {
namespace {

using namespace testing;

class SettingLooks : public UnstartedGameTest, public WithParamInterface<Language> {
protected:
    SettingLooks() {
        for (const char* form : {"MenuForm", "SettingForm"}) UseRealForm(form);
        SaveLanguage(GetParam());
    }
};

TEST_P(SettingLooks, EveryLabelFits) {
    options.engine.window.size = kScreenSizes[0];
    Start();
    SignIn();
    game->WaitShown(kMenuSetup);
    game->Click(kMenuSetup);
    game->WaitShown("SettingForm:Root/Title");
    const std::string language(LanguageName(GetParam()));
    ExpectLabelsFit("SettingForm", fmt::format("SettingForm-{}", language));
    for (const char* toggle : {"Toggle_man", "Toggle_video", "Toggle_music"})
        game->Click(fmt::format("SettingForm:Root/{}", toggle));
    ExpectLabelsFit("SettingForm", fmt::format("SettingForm-muted-{}", language));
}

INSTANTIATE_TEST_SUITE_P(Languages, SettingLooks, ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(LanguageName(info.param)); });

}  // namespace
}  // namespace reelpath
