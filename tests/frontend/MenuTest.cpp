// The main menu, by real pointer and keys, with the screens that it opens standing in as bare forms.
#include "core/AssetUtility.h"
#include "core/CameraComponent.h"
#include "core/Const.h"
#include "core/effects/RadiaBlur.h"
#include "engine/input/SimulatedInput.h"
#include "engine/system/Application.h"
#include "engine/system/Window.h"
#include "engine/ui/Label.h"
#include "framework/SettingComponent.h"
#include "media/PlayVideoClass.h"
#include "support/GameTest.h"
#include "support/Sample.h"

namespace reelpath {
namespace {

using namespace testing;

// The part before the colon names a form and the rest is the path of a widget inside it.
constexpr char kStory[] = "MenuForm:BtnList/Btn_Story";
constexpr char kRemember[] = "MenuForm:BtnList/Btn_Remember";
constexpr char kEndGame[] = "MenuForm:BtnList/Btn_EndGame";
constexpr char kCredits[] = "MenuForm:Bn_Dev";
constexpr char kEraseQuestion[] = "MenuForm:ClearQuestion";
// LitButtons walks this array, so lists of lit buttons come back in this order. The settings
// button is left out.
constexpr const char* kListedButtons[] = {kMenuStart, kStory, kRemember, kEndGame};
// One of the sample's stories that end in an ending.
constexpr int kEndingStory = 409;

// The game is not running when a test body begins. Tests use that gap to spoil sound files or
// remove a form before EnterMenu starts the game.
class MenuTest : public UnstartedGameTest {
protected:
    MenuTest() {
        UseRealForm("MenuForm");
        for (const char* screen : {"PlayForm", "ChapterForm", "MemoryForm", "SettingForm", "PlayVideoForm"})
            UseBareForm(screen, R"(<Image name="Paper" sprite="Common/paper_bg" anchor="stretch" fit="cover"/>)");
        options.engine.window.size = {1280, 720};
    }

    // The wait matters: clicks sent before the start button shows would have nothing to land on.
    void EnterMenu() {
        Start();
        SignIn();
        game->WaitShown(kMenuStart);
    }

    // A UI sound that cannot be loaded names itself in the log, so the log tells which ones were played.
    void BreakSounds() const {
        // The files stay in place but hold plain text, so loading fails and the path reaches the
        // log. Both tests that use this call it before EnterMenu, so the game finds the spoiled
        // files from its start.
        for (const char* sound : {"Click", "Hover", "MenuZoom"})
            gameFolder.Write(fmt::format("Assets/GameMain/Res/UISound/{}.mp3", sound), "no sound");
    }
    // Settling first lets a sound that is still loading reach the log. Take also removes what it
    // counts, so a count covers what was played since the last count of the same sound.
    int Heard(std::string_view sound) {
        Settle();
        return log.Take(fmt::format("UISound/{}.mp3", sound));
    }

    // Closes the bare screen on top, as its return would, so that the menu resumes. The pointer is left where the
    // screen had its return, far from the menu's buttons.
    void Return(const char* screen) {
        // In a window of 1280 by 720 this is the point (1152, 648).
        SimulatedInput::Move(Vec2(Window::Get().Size()) * Vec2(0.9f, 0.9f));
        // The flag has to be set before the key is sent, since it is what makes the bare form
        // answer Escape.
        Bare(screen).closesOnEscape = true;
        game->Key("Escape");
        game->Step(2);
    }

    // A button counts as lit when its Select child is visible. An empty result means that none of
    // the four is lit.
    static std::vector<std::string> LitButtons() {
        std::vector<std::string> lit;
        for (const char* button : kListedButtons) {
            if (Widgets::IsVisible(Widgets::Find(fmt::format("{}/Select", button)))) lit.emplace_back(button);
        }
        return lit;
    }
    static const RectTransform& Display() { return Widgets::Find("MenuForm:Video").Rect(); }
    // The blur sits on the UI camera's object and is dereferenced directly, so call this only
    // while the game is running.
    static const RadiaBlur& Blur() {
        return *GameManager::Camera().GetCamera(CameraLayer::UI)->Object().Get<RadiaBlur>();
    }
    // At rest: unzoomed, sharp, and with no button lit but the one under the pointer.
    static void ExpectAtRest(const char* underPointer = nullptr) {
        // Scale and pivot are compared exactly: the menu has to put back the very values, not come
        // near them.
        EXPECT_EQ(Display().Scale(), Vec3(1));
        EXPECT_EQ(Display().Pivot(), Vec2(0.5f));
        EXPECT_FALSE(Blur().IsEnabled());
        // A null argument expects an empty list; a button's path expects that button and no other.
        EXPECT_EQ(LitButtons(), underPointer ? std::vector<std::string>{underPointer} : std::vector<std::string>{});
    }
};

// A click starts a zoom, the screen opens when the zoom is done, and closing the screen resets the
// zoom. The test looks at the menu in all three phases.
TEST_F(MenuTest, EachTabZoomsIntoItsSpotOpensItsScreenAndComesBackAtRest) {
    struct Tab {
        const char* button;
        const char* screen;
        Vec2 spot;
    };
    EnterMenu();
    KeepScreenshot(game->Screenshot(), "MenuForm-en-1280x720");
    for (const auto& [button, screen, spot] :
         {Tab{kMenuStart, "PlayForm", {0.674f, 0.536f}}, Tab{kStory, "ChapterForm", {0.674f, 0.536f}},
          Tab{kRemember, "MemoryForm", {0.438f, 0.334f}}}) {
        SCOPED_TRACE(button);
        // The story id is set for the click alone and cleared straight after it. PlayForm must
        // still receive 104, which shows that the id is read at the click and not when the form
        // opens.
        Model().cur_story_id = 104;
        game->Click(button);
        Model().cur_story_id = 0;
        // This moment lies inside the zoom: the form must not exist yet, while blur and scale are
        // already well under way.
        game->Advance(0.15s);
        EXPECT_FALSE(Widgets::TryFindForm(screen));
        EXPECT_TRUE(Blur().IsEnabled());
        EXPECT_GT(Blur().Level, 1);
        // The pivot is a fraction of the display's size, so the picture grows around that spot.
        // Start and Story share one spot; Remember has its own.
        EXPECT_EQ(Display().Pivot(), spot);
        EXPECT_GT(Display().Scale().x, 1.5f);

        // With the 0.15 s already spent, the screen has to be there within 0.45 s of the click.
        game->WaitForm(screen, 0.3s);
        const UserData& data = Bare(screen).data;
        if (screen == std::string_view("PlayForm")) {
            // Falling back to -1 turns missing or wrongly typed data into a failed comparison
            // instead of a null dereference.
            EXPECT_EQ(As<int>(data) ? *As<int>(data) : -1, 104);
        } else {
            EXPECT_FALSE(data.has_value());
        }
        // Return also takes the pointer off the clicked button, which is why no button may be lit
        // afterwards.
        Return(screen);
        ExpectAtRest();
    }
}

TEST_F(MenuTest, OpeningAgainReportsNoSecondVisit) {
    EnterMenu();
    UIExtension::CloseUIForm(UIFormId::MenuForm);
    // The step lets the close take effect, so that the next call opens the form anew.
    game->Step();
    game->Open("MenuForm");
    game->WaitShown(kMenuStart);
    // A second report could still be on its way; without settling, the count might be taken too
    // early and miss it.
    Settle();
    const auto visits = server.Requests("report/manage");
    // Other events go to the same address, so visits are told apart by the text in the request
    // body.
    EXPECT_EQ(std::ranges::count_if(
                  visits,
                  [](const ServerRequest& request) { return request.body.find("homepage_view") != std::string::npos; }),
              1);
}

TEST_F(MenuTest, OfTwoQuickClicksOnlyTheSecondOpensItsScreen) {
    EnterMenu();
    // No time is advanced between the clicks, so the second arrives while the first zoom is still
    // pending and has to replace it.
    game->Click(kStory);
    game->Click(kRemember);
    game->Advance(1s);
    EXPECT_THAT(game->Forms(), ElementsAre("MenuForm", "MemoryForm"));
    // The list of forms shows just the final state. The recorded calls also rule out a ChapterForm
    // that opened and closed in between.
    EXPECT_THAT(BareForm::calls, Not(HasSubstr("ChapterForm")));
}

TEST_F(MenuTest, AScreenThatCannotOpenLeavesTheMenuAtRestAndWorking) {
    // The form's file goes before the start, so the click finds nothing to load.
    gameFolder.Remove(AssetUtility::GetUIFormAsset("ChapterForm"));
    EnterMenu();
    game->Click(kStory);
    game->Advance(1s);
    // Takes the expected failure messages out of the log and requires at least one.
    EXPECT_GE(log.Take("ChapterForm"), 1);
    EXPECT_THAT(game->Forms(), ElementsAre("MenuForm"));
    // The pointer has not moved since the click, so the Story button stays lit even though the
    // zoom is undone.
    ExpectAtRest(kStory);

    // A menu still waiting for the failed screen would ignore this click.
    game->Click(kRemember);
    game->WaitForm("MemoryForm", 1s);
}

TEST_F(MenuTest, TheStartButtonSaysContinueOnceThePlayerHasAStory) {
    EnterMenu();
    EXPECT_EQ(game->Text(kMenuStart), "Start");
    game->Click(kMenuStart);
    game->WaitForm("PlayForm");
    // The save changes while PlayForm covers the menu, so the new label has to come from the
    // menu's resuming.
    Model().userdata.emplace().add_storys()->set_story_id(101);
    Return("PlayForm");
    // The button has a separate label for each of its looks, and all three must change, or the old
    // word would reappear on hover.
    for (const char* label : {"Normal", "Select", "Select/Select"})
        EXPECT_EQ(Widgets::Find(fmt::format("{}/{}", kMenuStart, label)).Require<Label>().Text(), "Continue") << label;
}

TEST_F(MenuTest, HoverLightsOneButtonAndEveryButtonSounds) {
    BreakSounds();
    EnterMenu();
    game->Hover(fmt::format("{}/Normal", kMenuStart));
    EXPECT_THAT(LitButtons(), ElementsAre(kMenuStart));
    // The lit look replaces the normal one instead of lying over it.
    EXPECT_FALSE(game->IsShown(fmt::format("{}/Normal", kMenuStart)));
    game->Hover(fmt::format("{}/Normal", kStory));
    EXPECT_THAT(LitButtons(), ElementsAre(kStory));
    // Gone at once, before the lit look was ever under the pointer; and gone after resting on it.
    game->Hover("MenuForm:Video");
    EXPECT_THAT(LitButtons(), IsEmpty());
    game->Hover(fmt::format("{}/Normal", kEndGame));
    game->Step();
    game->Hover("MenuForm:Video");
    EXPECT_THAT(LitButtons(), IsEmpty());
    // One sound each for Start, Story and EndGame; moving to the background adds none.
    EXPECT_EQ(Heard("Hover"), 3);

    // The settings button is not one of the four, and puts them all back.
    game->Hover("MenuForm:BtnList/Btn_Setup/Normal");
    EXPECT_THAT(LitButtons(), IsEmpty());
    EXPECT_TRUE(game->IsShown("MenuForm:BtnList/Btn_Setup/Select"));
    game->Hover("MenuForm:Video");
    EXPECT_TRUE(game->IsShown("MenuForm:BtnList/Btn_Setup/Normal"));
    EXPECT_EQ(Heard("Hover"), 1);

    game->Click(kMenuSetup);
    game->WaitForm("SettingForm");
    EXPECT_EQ(Heard("Click"), 1);
    // Settings opens without the zoom, so its sound must be absent.
    EXPECT_EQ(Heard("MenuZoom"), 0);
    Return("SettingForm");
    // This is the hover from moving onto the settings button for the click, not counted until now.
    // The return itself adds none.
    EXPECT_EQ(Heard("Hover"), 1);

    game->Click(kRemember);
    game->WaitForm("MemoryForm");
    EXPECT_EQ(Heard("Hover"), 1);
    EXPECT_EQ(Heard("Click"), 1);
    EXPECT_EQ(Heard("MenuZoom"), 1);
}

TEST_F(MenuTest, TheCreditsShowNearTheirSpotOnlyOnceAnEndingIsReached) {
    EnterMenu();
    // Before an ending is reached, resting on the zone has no effect.
    game->Hover("MenuForm:DevZone");
    game->Step();
    EXPECT_FALSE(game->IsShown(kCredits));

    // The menu looks at the save again when it comes back.
    Model().SetStoryNodePassed(kEndingStory);
    // Opening and closing the settings is simply a way to make the menu pause and resume.
    game->Click(kMenuSetup);
    game->WaitForm("SettingForm");
    Return("SettingForm");
    game->Hover("MenuForm:DevZone");
    game->WaitShown(kCredits, 0.1s);
    game->Step();

    // The pointer keeps it within 122 units to either side of its centre.
    const Box box = Widgets::ScreenBox(Widgets::Find(kCredits));
    const Vec2 centre = (box.min + box.max) / 2.0f;
    // The credits button is 240 units wide, so its edge lies 120 units from the centre. If its box
    // were 160 pixels wide, a unit would be 0.667 pixels and 121 units about 81 pixels. So 121 is
    // already outside the button yet keeps it shown, while 123 passes the limit.
    const float pixelsPerUnit = (box.max.x - box.min.x) / 240;
    for (const float units : {121.0f, -121.0f}) {
        SimulatedInput::Move(centre + Vec2(units * pixelsPerUnit, 0));
        game->Step(2);
        EXPECT_TRUE(game->IsShown(kCredits)) << units;
        // Going back to the centre makes both sides start from the same place, with the button
        // still shown.
        SimulatedInput::Move(centre);
        game->Step(2);
    }
    SimulatedInput::Move(centre + Vec2(123 * pixelsPerUnit, 0));
    game->Step(2);
    EXPECT_FALSE(game->IsShown(kCredits));

    // The button has just been hidden, so the zone must bring it back before it can be clicked.
    game->Hover("MenuForm:DevZone");
    game->Click(kCredits);
    game->WaitForm("PlayVideoForm");
    const auto* video = As<PlayVideoClass>(Bare("PlayVideoForm").data);
    // An assertion that stops the test, because the next lines dereference the pointer.
    ASSERT_TRUE(video);
    EXPECT_EQ(video->type, v1::RESOURCE_TYPE_TITBIT);
    EXPECT_EQ(video->video, "END");
    Return("PlayVideoForm");
    EXPECT_FALSE(game->IsShown(kCredits));
}

TEST_F(MenuTest, TheEraseQuestionClosesOnEscapeOrCancelAndErasesNothing) {
    BreakSounds();
    EnterMenu();
    for (const char* close : {"Escape", "Cancel"}) {
        // Clicking first moves the pointer onto the button, hence one hover sound and one click
        // sound per round.
        game->Click(kMenuClear);
        EXPECT_TRUE(game->IsShown(kEraseQuestion));
        EXPECT_EQ(Heard("Hover"), 1);
        EXPECT_EQ(Heard("Click"), 1);
        close == std::string_view("Escape") ? game->Key("Escape") : game->Click("MenuForm:**/ButtonCancel");
        EXPECT_FALSE(game->IsShown(kEraseQuestion)) << close;
    }
    // These belong to the Cancel button. Escape adds no click sound, or the second round would
    // have counted two.
    EXPECT_EQ(Heard("Hover"), 1);
    EXPECT_EQ(Heard("Click"), 1);
    // Only the question took the key: the menu is still there, and answers.
    EXPECT_THAT(game->Forms(), ElementsAre("MenuForm"));
    game->Click(kStory);
    game->WaitForm("ChapterForm");
    Settle();
    EXPECT_THAT(server.Requests("clear_file"), IsEmpty());
    // The click on Story came after the last counts, so its failed sounds are still in the log and
    // are taken out here.
    log.Take("Cannot play the sound");
}

TEST_F(MenuTest, ErasingForgetsTheSettingsOnlyAfterTheServerAgrees) {
    EnterMenu();
    const auto remembers = [] {
        return GameManager::Setting().HasSetting(Const::PerUser(Const::SettingKey::ManSoundOpen));
    };
    // Just the next request gets this answer; the second attempt below meets the server's usual
    // one.
    server.AnswerOnce("clear_file", Code(2));
    game->Click(kMenuClear);
    Settle();
    // Opening the question sends nothing; the request waits for the confirming button.
    EXPECT_THAT(server.Requests("clear_file"), IsEmpty());
    game->Click("MenuForm:**/ButtonClear");
    Settle();
    EXPECT_THAT(server.Requests("clear_file"), SizeIs(1));
    // The request was answered, but not with consent, so the settings stay and the player remains
    // in the menu.
    EXPECT_TRUE(remembers());
    EXPECT_THAT(game->Forms(), ElementsAre("MenuForm"));

    game->Click(kMenuClear);
    game->Click("MenuForm:**/ButtonClear");
    // Once the server agrees, the player is back at the launch screen, with both the stored
    // setting and the user data gone.
    game->WaitForm("LaunchForm");
    EXPECT_FALSE(remembers());
    EXPECT_FALSE(Model().userdata);
}

TEST_F(MenuTest, QuittingAsksThenReportsAndSignsOutOnce) {
    EnterMenu();
    // Closing and cancelling each arm the button again.
    for (const char* answer : {"BtnClose", "ButtonGroup2/ButtonCancel", "ButtonGroup2/ButtonConfirm"}) {
        game->Click(kEndGame);
        game->WaitForm("DialogForm");
        game->Click(fmt::format("DialogForm:**/{}", answer));
    }
    game->WaitUntil([] { return Application::Get().IsQuitting(); }, "the quit");
    // Ending the game and then the program lets whatever shutdown still sends reach the server
    // before the requests are counted.
    game.reset();
    program.reset();
    EXPECT_THAT(server.Requests("report/manage"),
                Contains(Field(&ServerRequest::body, HasSubstr("app_exit"))).Times(1));
    EXPECT_THAT(server.Requests("loginout"), SizeIs(1));
}

// One case skips the dialog while signed in; the other confirms it without a token. Both must
// quit, but just the first may report and sign out.
TEST_F(MenuTest, QuittingWithoutAskingOrWithoutAToken) {
    struct Case {
        bool dontAsk;
        bool signedIn;
    };
    const auto exitReports = [this] {
        return std::ranges::count_if(server.Requests("report/manage"), [](const ServerRequest& request) {
            return request.body.find("app_exit") != std::string::npos;
        });
    };
    for (const auto& [dontAsk, signedIn] : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(fmt::format("don't ask {}, signed in {}", dontAsk, signedIn));
        // The server keeps its requests across both rounds, so each round compares against the
        // counts from before it.
        const auto reportsBefore = exitReports();
        const size_t signOutsBefore = server.Requests("loginout").size();
        EnterMenu();
        // The key depends on the user, so it is set after signing in.
        GameManager::Setting().SetBool(Const::PerUser(Const::SettingKey::QuitToggle), dontAsk);
        // The token is cleared after entering the menu, so the menu is reached normally and just
        // the quit runs without it.
        if (!signedIn) Model().token.clear();
        game->Click(kEndGame);
        if (!dontAsk) {
            game->WaitForm("DialogForm");
            game->Click("DialogForm:**/ButtonGroup2/ButtonConfirm");
        }
        game->WaitUntil([] { return Application::Get().IsQuitting(); }, "the quit", 5s);
        // This can fail just in the round that does not ask; in the other the first operand is
        // false.
        EXPECT_FALSE(dontAsk && Widgets::TryFindForm("DialogForm"));
        game.reset();
        program.reset();
        EXPECT_EQ(exitReports() - reportsBefore, signedIn ? 1 : 0);
        EXPECT_EQ(server.Requests("loginout").size() - signOutsBefore, signedIn ? 1u : 0u);
        // The model outlives the game, so it is emptied for the next round to begin with a fresh
        // player.
        Model() = {};
    }
}

}  // namespace
}  // namespace reelpath
