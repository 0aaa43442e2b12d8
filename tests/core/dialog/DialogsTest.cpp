/*
 * Opens the game's dialogs, answers them by click or key and checks what runs, what is saved and
 * how they look. Ask opens DialogForm with two actions that write into answers, while leaving by
 * Escape or the close button fires DialogEventArgs and runs neither. The later tests cover the
 * choice not to be asked again, Escape in the notices, and the texts in several languages.
 */
#include "core/GameEvents.h"
#include "core/text/LocalizationExtension.h"
#include "engine/system/Application.h"
#include "engine/ui/Label.h"
#include "framework/event/EventComponent.h"
#include "support/GameTest.h"

namespace reelpath {
namespace {

class DialogsTest : public GameTest {
protected:
    void Ask(int mode, std::string confirmText = "") {
        // UserData comes back to the action as its value, so a click adds "yes x " or "no x " to
        // answers. The tag and the {0} in the message are there to be shown as they stand.
        game->Open("DialogForm", DialogParams{.Mode = mode,
                                              .Message = "<color=red>{0}",
                                              .ConfirmText = std::move(confirmText),
                                              .OnClickConfirm = [this](auto& value) { answers += "yes " + value; },
                                              .OnClickCancel = [this](auto& value) { answers += "no " + value; },
                                              .UserData = "x "});
    }

    std::string answers;
};

TEST_F(DialogsTest, EachButtonClosesTheDialogAndRunsItsAction) {
    Ask(2, "Leave");
    EXPECT_EQ(game->Text("DialogForm:**/Message"), "<color=red>{0}");
    EXPECT_EQ(game->Text("DialogForm:**/ButtonConfirm"), "Leave");
    EXPECT_EQ(game->Text("DialogForm:**/ButtonCancel"), "Cancel");
    game->Hover("DialogForm:**/ButtonCancel");
    EXPECT_TRUE(game->IsShown("DialogForm:**/ButtonCancel/Select"));
    game->Click("DialogForm:**/ButtonCancel");

    // Mode 1 has no cancel button, and an empty ConfirmText falls back to the default word.
    Ask(1);
    EXPECT_FALSE(game->IsShown("DialogForm:**/ButtonCancel"));
    EXPECT_EQ(game->Text("DialogForm:**/ButtonConfirm"), "Confirm");
    game->Click("DialogForm:**/ButtonConfirm");
    EXPECT_EQ(answers, "no x yes x ");
    EXPECT_THAT(game->Forms(), ElementsAre("LaunchForm"));
}

TEST_F(DialogsTest, DismissingFiresTheEventAndRunsNoAction) {
    int dismissed = 0;
    const Subscription listening = GameManager::Event().Subscribe<DialogEventArgs>([&](auto&) { ++dismissed; });
    Ask(2);
    game->Key("Escape");
    // Without parameters there is no confirm button, but closing still counts as a dismissal.
    game->Open("DialogForm");
    EXPECT_FALSE(game->IsShown("DialogForm:**/ButtonConfirm"));
    game->Click("DialogForm:**/BtnClose");
    game->Step();
    EXPECT_EQ(dismissed, 2);
    EXPECT_EQ(answers, "");
}

TEST_F(DialogsTest, DoNotAskAgainIsSavedAtOnceForThatUserAlone) {
    Model().SignIn("token", "ann");
    Ask(2);
    game->Click("DialogForm:**/Toggle");
    // Read while the dialog is still open, so the click itself must have written the file.
    EXPECT_THAT(ReadFile(dataFolder / "preferences.json"), HasSubstr(R"("Setting.QuitToggle.ann": 1)"));
    game->Key("Escape");
    Ask(2);
    EXPECT_FALSE(game->IsShown("DialogForm:**/Toggle"));
    game->Key("Escape");

    Model().SignIn("token", "bo");
    Ask(2);
    EXPECT_TRUE(game->IsShown("DialogForm:**/Toggle") && !game->IsShown("DialogForm:**/Check"));
}

TEST_F(DialogsTest, EscapeLeavesTheExpiredSignInOpenAndQuitsFromTheStoresNotice) {
    // LaunchForm would now close on Escape, so it stays open only if the key stops at the form
    // above it.
    Bare("LaunchForm").closesOnEscape = true;
    game->Open("TokenInvalidForm");
    game->Key("Escape");
    EXPECT_THAT(game->Forms(), ElementsAre("LaunchForm", "TokenInvalidForm"));
    game->Open("SteamDialogForm");
    game->Key("Escape");
    EXPECT_TRUE(Application::Get().IsQuitting());
}

TEST_F(DialogsTest, KeptDialogsFollowTheLanguageAndTheirTextsFit) {
    Window::Get().SetWindowed({1280, 720});
    for (const Language language : kLanguages) {
        SetLanguage(language);
        for (const std::string form : {"DialogForm", "TokenInvalidForm", "SteamDialogForm"}) {
            game->Open(form,
                       DialogParams{.Mode = 2, .Message = LocalizationExtension::LoadLanguage(Word::FirstError + 1)});
            for (const Label* label : Widgets::FindForm(form).GetAllInTree<Label>()) {
                if (!label->IsRunning()) continue;
                EXPECT_FALSE(label->Text().empty() || label->Overflows()) << label->Object().Path();
                EXPECT_EQ(label->Font()->name == "ChosunKg SDF", language == Language::Korean);
                // Works both ways: English labels must be pure ASCII, and a label in another
                // language needs some character outside it, which catches text left in English.
                EXPECT_EQ(std::ranges::all_of(label->Text(), isascii), language == Language::English) << label->Text();
            }
            KeepScreenshot(game->Screenshot(), fmt::format("{}-{}", form, LanguageName(language)));
            // Escape will not do here: as the test above shows, TokenInvalidForm ignores it and
            // SteamDialogForm quits the game.
            UIExtension::CloseUIForm(form);
        }
    }
}

}  // namespace
}  // namespace reelpath
