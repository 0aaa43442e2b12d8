// The intro, the menu and the loading overlay in every language at every screen size. The pictures are left for a
// person to look at.
#include "core/procedure/ProcedureLogin.h"
#include "engine/ui/Label.h"
#include "support/GameTest.h"
#include "support/Sample.h"

namespace reelpath {
namespace {

using namespace testing;

constexpr char kEndGame[] = "MenuForm:BtnList/Btn_EndGame";
constexpr char kCredits[] = "MenuForm:Bn_Dev";
// One of the sample's stories that end in an ending.
constexpr int kEndingStory = 409;

// The intro, the menu with its credits and erase question, and the loading overlay, in every language at every size.
class FrontEndLooks : public UnstartedGameTest, public WithParamInterface<Language> {
protected:
    FrontEndLooks() {
        for (const char* form : {"LaunchForm", "MenuForm"}) UseRealForm(form);
        SaveLanguage(GetParam());
        // A player who has reached an ending, so that the start says "continue" and the credits may show.
        server.Answer("user/data", Data(fmt::format(R"({{"storys":[{{"storyId":{},"status":1}}]}})", kEndingStory)));
    }

    // `pose` puts the screen in the look wanted, after each change of size.
    void ExpectFitting(std::string_view form, std::string_view look, const std::function<void()>& pose = {}) {
        ExpectLabelsFit(form, fmt::format("{}-{}", look, LanguageName(GetParam())), pose);
    }
};

TEST_P(FrontEndLooks, EveryLabelFits) {
    options.engine.window.size = kScreenSizes[0];
    Start();
    game->WaitShown(kSkipIntro);
    ExpectFitting("LaunchForm", "LaunchForm");
    game->Click(kSkipIntro);
    game->WaitForm("LoginForm");
    Model().SignIn("secret-token", "7");
    std::any_cast<Ref<ProcedureLogin>>(Bare("LoginForm").data)->IsLoginSuccess = true;
    game->WaitShown(kMenuStart);

    // A ticket's caption keeps clear of the hearts on its stubs, 62 units in from either end.
    for (const SceneObject* ticket : Widgets::Find("MenuForm:BtnList").Children()) {
        if (ticket->Name() == "Btn_Clear") continue;
        const Label& caption = ticket->Find<Label>("Normal");
        EXPECT_LE(caption.PreferredWidth(), ticket->Rect().Size().x - 2 * 62) << caption.Text();
    }
    ExpectFitting("MenuForm", "MenuForm", [&] {
        game->Hover("MenuForm:DevZone");
        game->WaitShown(kCredits, 0.1s);
    });
    ExpectFitting("MenuForm", "MenuForm-lit", [&] {
        game->Hover("MenuForm:Video");
        game->Hover(fmt::format("{}/Normal", kEndGame));
    });
    game->Click(kMenuClear);
    ExpectFitting("MenuForm", "ClearQuestion");
    game->Key("Escape");

    game->Open("LoadingUIForm");
    game->WaitForm("LoadingUIForm");
    ExpectFitting("LoadingUIForm", "LoadingUIForm");
}

INSTANTIATE_TEST_SUITE_P(Languages, FrontEndLooks, ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(LanguageName(info.param)); });

}  // namespace
}  // namespace reelpath
