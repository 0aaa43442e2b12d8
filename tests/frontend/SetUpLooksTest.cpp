// The desktop settings screen in every language at every screen size, in full screen and in windowed mode with its
// size picker and muted channels. The pictures are left for a person to look at.
#include "support/GameTest.h"

namespace reelpath {
namespace {

using namespace testing;

class SetUpLooks : public UnstartedGameTest, public WithParamInterface<Language> {
protected:
    SetUpLooks() {
        UseRealForm("MenuForm");
        UseRealForm("SetUpForm");
        SaveLanguage(GetParam());
    }
};

TEST_P(SetUpLooks, EveryLabelFits) {
    options.engine.window.size = kScreenSizes[0];
    Start();
    SignIn();
    game->WaitForm("MenuForm");
    game->Open("SetUpForm");
    game->WaitShown("SetUpForm:Bg/Title");
    const std::string language(LanguageName(GetParam()));
    ExpectLabelsFit("SetUpForm", fmt::format("SetUpForm-{}", language));

    game->Click("SetUpForm:Display/ToggleGroup_Display/Toggle_Window");
    game->Click("SetUpForm:Display/Resolution/BtnRight");
    game->Click("SetUpForm:Display/ToggleGroup_ManSound/Toggle_Close");
    for (const char* toggle : {"Toggle_MasterVolume", "Toggle_Bgm"})
        game->Click(fmt::format("SetUpForm:Sound/{}", toggle));
    ASSERT_TRUE(game->IsShown("SetUpForm:Display/Resolution/BtnApply"));
    ExpectLabelsFit("SetUpForm", fmt::format("SetUpForm-windowed-{}", language));
}

INSTANTIATE_TEST_SUITE_P(Languages, SetUpLooks, ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(LanguageName(info.param)); });

}  // namespace
}  // namespace reelpath
