// The intro, the menu and the loading overlay in every language at every screen size. The pictures are left for a
// person to look at.
#include "core/procedure/ProcedureLogin.h"
#include "engine/system/Window.h"
#include "engine/ui/Label.h"
#include "support/GameTest.h"

namespace reelpath {
namespace {

using namespace testing;

constexpr char kStart[] = "MenuForm:BtnList/Btn_Start";
constexpr char kEndGame[] = "MenuForm:BtnList/Btn_EndGame";
constexpr char kCredits[] = "MenuForm:Bn_Dev";
// One of the sample's stories that end in an ending.
constexpr int kEndingStory = 409;

// The intro, the menu with its credits and erase question, and the loading overlay, in every language at every size.
class FrontEndLooks : public UnstartedGameTest, public WithParamInterface<Language> {
protected:
    FrontEndLooks() {
        for (const char* form : {"LaunchForm", "MenuForm"}) UseRealForm(form);
        ReplaceFile(dataFolder / "preferences.json",
                    fmt::format(R"({{"Setting.FirstLogin": 1, "Setting.Language": "{}"}})", LanguageName(GetParam())));
        // A player who has reached an ending, so that the start says "continue" and the credits may show.
        server.Answer("user/data", Data(fmt::format(R"({{"storys":[{{"storyId":{},"status":1}}]}})", kEndingStory)));
    }

    // Every label of the form fits its box at each size, and a person can look at the pictures.
    // `pose` puts the screen in the look wanted, after each change of size.
    void ExpectFitting(std::string_view form, std::string_view look, const std::function<void()>& pose = {}) {
        for (const PixelSize size : kSizes) {
            Window::Get().SetWindowed(size);
            game->Step(2);
            if (pose) pose();
            for (const Label* label : Widgets::FindForm(form).GetAllInTree<Label>()) {
                EXPECT_FALSE(label->Overflows()) << look << " " << size.x << "x" << size.y << ": " << label->Text();
            }
            KeepScreenshot(game->Screenshot(),
                           fmt::format("{}-{}-{}x{}", look, LanguageName(GetParam()), size.x, size.y));
        }
        Window::Get().SetWindowed(kSizes[0]);
        game->Step(2);
    }

    static constexpr PixelSize kSizes[] = {{1280, 720}, {1920, 1080}, {2436, 1125}, {1024, 768}};
};

TEST_P(FrontEndLooks, EveryLabelFits) {
    options.engine.window.size = kSizes[0];
    Start();
    game->WaitShown("LaunchForm:Btn_Skip");
    ExpectFitting("LaunchForm", "LaunchForm");
    game->Click("LaunchForm:Btn_Skip");
    game->WaitForm("LoginForm");
    Model().SignIn("secret-token", "7");
    std::any_cast<Ref<ProcedureLogin>>(Bare("LoginForm").data)->IsLoginSuccess = true;
    game->WaitShown(kStart);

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
    game->Click("MenuForm:BtnList/Btn_Clear");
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
