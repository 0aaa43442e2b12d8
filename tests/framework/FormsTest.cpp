/*
 * Opens, covers, closes and breaks UI forms in a running game and checks what they are told and in
 * which order. Bare forms append their calls to one shared text, which Calls() hands over and
 * empties, so an assertion sees only the calls since the last take. Opening and the closing events
 * take effect in a later frame, so the tests step the game between asking and checking.
 */
#include "engine/ui/Button.h"
#include "framework/event/FrameworkEvents.h"
#include "framework/ui/UIComponent.h"
#include "support/GameTest.h"

namespace reelpath {
namespace {

using enum UIFormId;
using namespace UIExtension;

class FormsTest : public GameTest {
protected:
    void SetUp() override {
        UseBareForm("PlayForm", R"(<Button name="B" size="99 99"/>)");
        UseBareForm("SettingForm", R"(<Canvas name="Inner" overrideSorting="true" sortingOrder="7"/>)",
                    R"(sortingOrder="5")");
        UseBareForm("ChatForm");
        Start();
        // Leaves PlayForm as the only form when a test begins; the Calls() below drops what the
        // setup itself has recorded.
        CloseUIForm(LaunchForm);
        game->Open("PlayForm");
        Calls();
    }

    static std::string Calls() { return std::exchange(BareForm::calls, {}); }
};

TEST_F(FormsTest, AFormOpensOnceInALaterFrameAndIsKeptWhenClosed) {
    EXPECT_TRUE(OpenUIForm(ChatForm, 7));
    // Refused while the first request is still loading, as the one after the step is while the
    // form is open. The data therefore stays 7, from the first call.
    EXPECT_FALSE(OpenUIForm(ChatForm, 8));
    EXPECT_FALSE(HasUIForm(ChatForm));
    game->Step();
    EXPECT_FALSE(OpenUIForm(ChatForm, 9));
    EXPECT_TRUE(HasUIForm(ChatForm, "Dialog") && !HasUIForm(ChatForm, "UI") && !HasUIForm(ChatForm, "Nowhere"));
    EXPECT_EQ(*As<int>(Bare("ChatForm").data), 7);

    const UGuiForm* instance = GetUIForm(ChatForm);
    CloseUIForm(ChatForm);
    // The second close does nothing: the calls below hold a single ChatForm.close. They also hold
    // a single init, because reopening uses the kept instance.
    CloseUIForm(ChatForm);
    EXPECT_THAT(game->Forms(), ElementsAre("PlayForm"));
    game->Open("ChatForm");
    EXPECT_EQ(GetUIForm(ChatForm), instance);
    EXPECT_EQ(
        Calls(),
        "ChatForm.init ChatForm.open ChatForm.resume ChatForm.reveal ChatForm.cover ChatForm.pause ChatForm.close "
        "ChatForm.open ChatForm.resume ChatForm.reveal ");

    EXPECT_FALSE(OpenUIForm(static_cast<UIFormId>(42)));
    EXPECT_EQ(log.Take("Can not load UI form '42' from data table."), 1);
}

TEST_F(FormsTest, APausedFormStaysShownWithoutInputOrUpdates) {
    game->Open("SettingForm");
    EXPECT_THAT(Calls(), testing::EndsWith("PlayForm.cover PlayForm.pause "));
    const int updates = Bare("PlayForm").updates;
    game->Step(5);
    EXPECT_EQ(Bare("PlayForm").updates, updates);
    // The button is still on screen, but its form is paused, so the click has to fail until
    // SettingForm closes.
    EXPECT_THAT(FailureOf([&] { game->Click("PlayForm:B"); }), HasSubstr("does not take the pointer"));

    CloseUIForm(SettingForm);
    EXPECT_THAT(Calls(), testing::EndsWith("SettingForm.close PlayForm.resume PlayForm.reveal "));
    game->Click("PlayForm:B");
    EXPECT_GT(Bare("PlayForm").updates, updates);
}

TEST_F(FormsTest, SortingFollowsThePlaceInTheGroupWithoutDrift) {
    game->Open("SettingForm");
    const auto& inner = Widgets::Find("SettingForm:Inner").Require<Canvas>();
    // The last digits are the orders given in the markup, 5 for the form and 7 for its inner
    // canvas. One place in the group is worth 100, so moving down a place turns 10207 into 10107.
    // Coming back must give exactly 10207, which fails if an offset is added to an earlier result.
    EXPECT_EQ(Bare("SettingForm").Depth(), 10205);
    EXPECT_EQ(inner.SortingOrder(), 10207);
    GameManager::UI().RefocusUIForm(Bare("PlayForm"));
    EXPECT_EQ(inner.SortingOrder(), 10107);
    GameManager::UI().RefocusUIForm(Bare("SettingForm"));
    EXPECT_EQ(inner.SortingOrder(), 10207);
}

TEST_F(FormsTest, OnePressOfEscapeClosesOneForm) {
    game->Open("SettingForm");
    game->Open("ChatForm");
    for (const char* form : {"PlayForm", "SettingForm", "ChatForm"}) Bare(form).closesOnEscape = true;
    game->Key("Escape");
    EXPECT_THAT(game->Forms(), ElementsAre("PlayForm", "SettingForm"));
    game->Key("Escape");
    // One more frame, to show that the second press does not go on to close PlayForm as well.
    game->Step();
    EXPECT_THAT(game->Forms(), ElementsAre("PlayForm"));
}

TEST_F(FormsTest, ClosingAllResumesNoneAndEachClosingIsAnEvent) {
    game->Open("SettingForm");
    game->Open("ChatForm");
    std::vector<int> closeData;
    // Records 0 for a close without user data. ChatForm is closed with 5 and the other two without
    // any, hence 5, 0, 0 once the next frame delivers the events.
    const Subscription listening = GameManager::Event().Subscribe<CloseUIFormCompleteEventArgs>(
        [&](const auto& event) { closeData.push_back(As<int>(event.userData) ? *As<int>(event.userData) : 0); });
    Calls();
    GameManager::UI().CloseUIForm(Bare("ChatForm"), 5);
    GameManager::UI().CloseAllLoadedUIForms();
    EXPECT_THAT(Calls(), testing::Not(HasSubstr("resume")));
    EXPECT_THAT(closeData, IsEmpty());
    game->Step();
    EXPECT_THAT(closeData, ElementsAre(5, 0, 0));
}

TEST_F(FormsTest, ABrokenFormSaysWhyAndLeavesAWayOn) {
    // Replaces the dialog's layout with an empty one, so opening fails at the first child it looks
    // for.
    gameFolder.Write("Assets/GameMain/Res/UI/UIForms/DialogForm.xml", R"(<Form name="DialogForm"/>)");
    OpenDialog({});
    game->Step(2);
    EXPECT_THAT(game->Toasts(), ElementsAre(HasSubstr("DialogForm.xml: DialogForm/Background/ButtonGroup2")));
    EXPECT_THAT(game->Forms(), ElementsAre("PlayForm"));

    // With PlayForm gone, a failed dialog leaves no form on screen, and the failure screen takes
    // over instead of a toast.
    CloseUIForm(PlayForm);
    OpenDialog({});
    game->WaitForm("FailureScreen");
    EXPECT_EQ(log.Take("Cannot open the form"), 2);
}

TEST_F(FormsTest, TheCloseTweenFadesOutAndTheFormComesBackWhole) {
    auto& group = Widgets::FindForm("PlayForm").Require<CanvasGroup>();
    Bare("PlayForm").Close(false);
    game->Step(14);
    EXPECT_NEAR(group.Alpha(), 0.5, 0.01);
    game->Step(18);
    EXPECT_FALSE(HasUIForm(PlayForm));
    EXPECT_TRUE(IsLoaded(PlayForm) && !IsLoaded(SettingForm));
    // The form stays loaded for reuse, so its alpha must be back at 1 or it would reopen
    // invisible.
    EXPECT_EQ(group.Alpha(), 1);
}

}  // namespace
}  // namespace reelpath
