// Screens whose labels are formatted or revealed from a word, opened again after the player has chosen another
// language on the settings screen: they show their words in it, formatted as before.
#include "core/DataTableExtension.h"
#include "engine/ui/Label.h"
#include "story/EndingTest.h"
#include "support/Sample.h"

namespace reelpath {
namespace {

constexpr char kJapanese[] = "SettingForm:Root/ToggleGroup_Language/Toggle_JPN";
constexpr char kMenuStory[] = "MenuForm:BtnList/Btn_Story";
constexpr char kChapterReturn[] = "ChapterForm:Top/btn_return";
constexpr char kSecondCardText[] = "ChapterForm:Scroll View/Viewport/Content/Texts/Chapter_2_Text";

class LanguageChange;

// A label, how its screen is opened and closed, and the label's text in English and then in Japanese.
struct Screen {
    const char* name;
    void (LanguageChange::*open)();
    void (LanguageChange::*close)();
    std::string label;
    const char* english;
    const char* japanese;
};

void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.name;
}

class LanguageChange : public EndingTest, public testing::WithParamInterface<Screen> {
protected:
    LanguageChange() {
        UseRealForm("MenuForm");
        options.engine.window.size = {1280, 720};
        server.Answer("get_unlock_chapter", Data(R"({"chapters":[{"id":1},{"id":2}]})"));
    }
    void SetUp() override {
        Start();
        SignIn();
        game->WaitShown(kMenuStart);
    }

    void ChooseJapanese() {
        game->Click(kMenuSetup);
        game->WaitShown(kJapanese);
        game->Click(kJapanese);
        game->Click(kSettingsClose);
        game->WaitUntil([] { return !Widgets::TryFindForm("SettingForm"); }, "the settings to close");
        game->WaitShown(kMenuStory);
    }
    static std::string Text(const std::string& label) { return Widgets::Find(label).Require<Label>().Text(); }

public:
    void OpenChapters() {
        game->Click(kMenuStory);
        game->WaitForm("ChapterForm");
        game->Advance(1.5s);  // the cards come in
    }
    void CloseChapters() {
        game->Click(kChapterReturn);
        game->WaitShown(kMenuStory);
    }
    // Read as it opens, before the ending's name has come in and its lines begin.
    void OpenEnding() { EndingTest::OpenEnding(kFateStory); }
    void CloseEnding() {
        UIExtension::CloseUIForm("EndingForm");
        game->WaitShown(kMenuStory);
    }
};

TEST_P(LanguageChange, AReopenedScreenShowsItsLabelFormattedInTheNewLanguage) {
    const Screen& screen = GetParam();
    (this->*screen.open)();
    EXPECT_EQ(Text(screen.label), screen.english);
    (this->*screen.close)();

    ChooseJapanese();
    (this->*screen.open)();
    EXPECT_EQ(Text(screen.label), screen.japanese);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, LanguageChange,
    testing::Values(Screen{"CardNumber", &LanguageChange::OpenChapters, &LanguageChange::CloseChapters,
                           fmt::format("{}/small/Unlock/ChapterIdx", kSecondCardText), "Chapter Two", "第二章"},
                    Screen{"GrownCardNumber", &LanguageChange::OpenChapters, &LanguageChange::CloseChapters,
                           fmt::format("{}/big/ChapterBg/ChapterIdx", kSecondCardText), "Chapter Two", "第二章"},
                    Screen{"GrownCardPlace", &LanguageChange::OpenChapters, &LanguageChange::CloseChapters,
                           fmt::format("{}/big/ChapterIdx", kSecondCardText), "No. 2", "其の2"},
                    Screen{"CardName", &LanguageChange::OpenChapters, &LanguageChange::CloseChapters,
                           fmt::format("{}/small/Unlock/ChapterName", kSecondCardText), "The Projector", "映写機"},
                    Screen{"EndingLines", &LanguageChange::OpenEnding, &LanguageChange::CloseEnding,
                           "EndingForm:Big/Desc", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace reelpath
