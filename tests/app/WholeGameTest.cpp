// The whole game in one journey, by real input only: a new account registered and signed in, every story of the sample
// played to every ending, replaying from the maps where a branch must be taken the other way, then the collection, the
// settings, the save cleared, and the window closed.
#include "app/WholeGame.h"
#include "engine/system/Application.h"
#include "support/Sample.h"

namespace reelpath {
namespace {

using namespace testing;

// Every form that a player can reach. No screen opens the set-up questions, the cloud-gaming settings, the loading
// screen or the CS result, so they are not among them.
const std::set<std::string> kReachable = {"LaunchForm",
                                          "LoginForm",
                                          "MenuForm",
                                          "PlayForm",
                                          "StorylineForm",
                                          "ChapterForm",
                                          "ChapterEndForm",
                                          "EndingForm",
                                          "ChatForm",
                                          "MemoryForm",
                                          "PlayVideoForm",
                                          "FavorLevelUpForm",
                                          "AchievementReachForm",
                                          "OptUnlockTipsForm",
                                          "PhotoPreviewForm",
                                          "RewardGetForm",
                                          "TitbitsTipsForm",
                                          "FavorEventForm",
                                          "SettingForm",
                                          "LoadingUIForm",
                                          "DialogForm"};

constexpr char kMemory[] = "MemoryForm";

class WholeGameTest : public WholeGame {
protected:
    // The ending screens seen.
    int endings = 0;
    // The first time through: Wren is courted enough in chapter 2 that her option in chapter 5 is open; every prompt is
    // hit and every counter reached; the last chapter tries the option that an achievement still locks, then keeps the
    // key.
    const Plan firstTime{.options = {{2011, 3}, {7011, 2}}, .lockedFirst = {{7011, 3}}};

    void ChooseTab(std::string_view tab, std::string_view page) {
        Press(fmt::format("MemoryForm:Tabs/{}", tab));
        Until([&] { return Shown(page) && !IsOpen("LoadingUIForm"); }, page);
        Pass(1.5s);
    }
    // The ending screen, of that kind, with its way back.
    void AtTheEnding(std::string_view kind) {
        ASSERT_TRUE(IsOpen("EndingForm"));
        WaitShown(kEndingStoryline, 10s);
        EXPECT_TRUE(Shown(fmt::format("EndingForm:Big/{}", kind))) << kind;
        ++endings;
    }
    void ToTheMapFromTheChapterEnd() {
        WaitShown("ChapterEndForm:Btn_Return", 10s);
        Press("ChapterEndForm:Btn_Return");
        OnTheMap();
    }
    void CloseTheReplay() {
        Key("Escape");
        WaitClosed("PlayVideoForm");
        game->Step();
    }
};

TEST_F(WholeGameTest, FromANewAccountThroughEveryStoryAndEndingToTheCollectionAClearedSaveAndTheQuit) {
    // ---- A new account, typed into the login screen.
    Boot();
    SkipTheIntro();
    Picture("login");
    Press("LoginForm:btn_register");
    TypeInto("Register/InputName", sample::kAccount);
    TypeInto("Register/InputPassword", sample::kPassword);
    Press("LoginForm:Register/btn_reg");
    Settle();
    EXPECT_THAT(game->Toasts(), ElementsAre("Account created. Sign in to play."));
    SignIn();
    Picture("menu");

    // ---- The first time through, from the menu to the ending of the thirty-first night. The settings come up once
    // over the first clip.
    Press(kMenuStart);
    WaitOpen("PlayForm");
    game->WaitClip("c1_arrival");
    Press(kPlaySettings);
    WaitOpen("SettingForm");
    WaitShown(kSettingsClose);
    Press(kSettingsClose);
    WaitClosed("SettingForm");
    for (int chapter = 1; chapter <= 6; ++chapter) {
        PlayOn(firstTime);
        ASSERT_TRUE(IsOpen("ChapterEndForm")) << "chapter " << chapter;
        if (chapter == 1) Picture("chapter-end");
        NextChapter();
    }
    PlayOn(firstTime);
    ASSERT_NO_FATAL_FAILURE(AtTheEnding("PerfectEndingName"));
    Picture("ending-perfect");
    Press(kEndingStoryline);
    OnTheMap();

    // ---- Chapter 1 again: the big red switch, and the lantern dropped. Its map's first reward, and the favor filter.
    ToChapter(1);
    Replay(102, {.options = {{1021, 2}}, .hits = false}, 108);
    Press("StorylineForm:Progress/Precent/Mark1/Reward");
    WaitOpen("RewardGetForm");
    Pass(0.5s);
    Key("Escape");
    WaitClosed("RewardGetForm");
    Press("StorylineForm:Progress/btn_favor");
    WaitOpen("FavorEventForm");
    game->Step();
    Press("FavorEventForm:Bg/Horizontal/Slot_1");
    Press("FavorEventForm:Bg/BtnConfirm");
    WaitClosed("FavorEventForm");
    Picture("map-chapter-1");

    // ---- Chapter 2: the compliment and the lamp lost with the story told, then the thump.
    ToChapter(2);
    Replay(201, {.options = {{2011, 1}, {2051, 2}, {2054, 2}}}, 208);
    Replay(201, {.options = {{2011, 2}}}, 205);

    // ---- Chapter 3: the other four jobs, then the tickets that do not sell.
    ToChapter(3);
    for (const int job : {2, 3, 4, 5}) Replay(301, {.options = {{3011, job}}}, 312);
    ClickNode(312);
    WaitOpen("PlayForm");
    PlayOn({.options = {{3121, 2}, {3141, 2}}});
    ASSERT_TRUE(IsOpen("ChapterEndForm"));
    ToTheMapFromTheChapterEnd();

    // ---- Chapter 4: the leaks missed, the lake, and the paper signed.
    ToChapter(4);
    ClickNode(402);
    WaitOpen("PlayForm");
    PlayOn({.options = {{4081, 2}}, .hits = false});
    ASSERT_NO_FATAL_FAILURE(AtTheEnding("FateEndingName"));
    Picture("ending-fate");
    ClosePopUps();
    Press(kEndingStoryline);
    OnTheMap();

    // ---- Chapter 5: the other three ways into the lighthouse, the waltz among them.
    ToChapter(5);
    for (const int way : {2, 3, 4}) Replay(502, {.options = {{5021, way}}}, 507);

    // ---- Chapter 6: the ladder with the fuse fumbled; then Wren's stage fright, on into the last chapter by its
    // end screen, as the chapter list offers only the chapters before the endings.
    ToChapter(6);
    ClickNode(601);
    WaitOpen("PlayForm");
    PlayOn({.options = {{6011, 2}}, .hits = false});
    ASSERT_TRUE(IsOpen("ChapterEndForm"));
    ToTheMapFromTheChapterEnd();
    ClickNode(601);
    WaitOpen("PlayForm");
    PlayOn({.options = {{6011, 3}}});
    ASSERT_TRUE(IsOpen("ChapterEndForm"));
    NextChapter();

    // ---- Chapter 7: the last train, then from its map the reel that runs on, which the waltz has unlocked.
    PlayOn({.options = {{7011, 1}}});
    ASSERT_NO_FATAL_FAILURE(AtTheEnding("FateEndingName"));
    Press(kEndingStoryline);
    OnTheMap();
    ClickNode(701);
    WaitOpen("PlayForm");
    PlayOn({.options = {{7011, 3}}});
    ASSERT_NO_FATAL_FAILURE(AtTheEnding("HiddenEndingName"));
    Picture("ending-hidden");

    EXPECT_EQ(endings, 4);
    std::vector<int> unplayed;
    for (const DRStory& story : Table<DRStory>().GetAllDataRows()) {
        if (!Model().IsStoryPassed(story.Id)) unplayed.push_back(story.Id);
    }
    EXPECT_THAT(unplayed, IsEmpty());

    // ---- The collection, from the ending: the memory book of its character, a portrait and a moment; an
    // achievement's roses claimed; a titbit bought and played.
    Press(kEndingMemory);
    WaitOpen(kMemory);
    WaitShown("MemoryForm:MemoryOfTVSeriesUI/Book");
    Settle();
    Pass(1s);
    Picture("memory-book");
    ChooseTab("btn_Achievement", "MemoryForm:AchievementUI");
    Press("MemoryForm:AchievementUI/Body/Grid/1/Finished/Icon");
    WaitShown("MemoryForm:AchievementUI/Tips/Root/Bottom/btn_get", 2s);
    Press("MemoryForm:AchievementUI/Tips/Root/Bottom/btn_get");
    WaitOpen("RewardGetForm");
    Pass(0.5s);
    Key("Escape");
    WaitClosed("RewardGetForm");
    Picture("achievements");

    ChooseTab("btn_Titbits", "MemoryForm:HighlightsUI");
    constexpr char kTitbit[] = "MemoryForm:HighlightsUI/Scroll View/Viewport/Content/Card_1";
    Press(fmt::format("{}/UnLock", kTitbit));
    WaitOpen("TitbitsTipsForm");
    game->Step(2);
    Press(kTitbitsConfirm);
    WaitClosed("TitbitsTipsForm");
    Settle();
    game->Step(2);
    Picture("titbits");
    Press(fmt::format("{}/Normal", kTitbit));
    WaitOpen("PlayVideoForm");
    Pass(1s);
    CloseTheReplay();

    ChooseTab("btn_Memory", "MemoryForm:MemoryOfTVSeriesUI");
    constexpr char kBook[] = "MemoryForm:MemoryOfTVSeriesUI/Book";
    Press("MemoryForm:MemoryOfTVSeriesUI/Btns/Btn_1");
    Pass(2s);
    Press(fmt::format("{}/Page1/Left/BtnPreview", kBook));
    WaitOpen("PhotoPreviewForm");
    Pass(0.5s);
    Key("Escape");
    WaitClosed("PhotoPreviewForm");
    Press(fmt::format("{}/Page2/Right/Moment_1/Normal/Bg", kBook));
    WaitOpen("PlayVideoForm");
    Pass(1s);
    CloseTheReplay();
    Press("MemoryForm:btn_Return");
    WaitClosed(kMemory);

    // ---- Back to the menu, its settings, the quit question declined, and the save cleared.
    for (int screen = 0; screen < 6 && game->Forms().back() != "MenuForm"; ++screen) {
        Key("Escape");
        Pass(1s);
    }
    ASSERT_EQ(game->Forms().back(), "MenuForm");
    WaitShown(kMenuSetup);
    Press(kMenuSetup);
    WaitShown(kSettingsClose);
    Press("SettingForm:Root/Toggle_music");
    Picture("settings");
    Press(kSettingsClose);
    WaitClosed("SettingForm");
    Press("MenuForm:BtnList/Btn_EndGame");
    WaitOpen("DialogForm");
    Pass(0.5s);
    Picture("quit-question");
    Key("Escape");
    WaitClosed("DialogForm");

    Press(kMenuClear);
    WaitShown("MenuForm:ClearQuestion/Background/ButtonClear");
    Press("MenuForm:ClearQuestion/Background/ButtonClear");
    // The game starts again from its launch, and the account's story from its first clip.
    SkipTheIntro();
    SignIn();
    EXPECT_FALSE(Model().IsStoryPassed(101));
    Press(kMenuStart);
    WaitOpen("PlayForm");
    game->WaitClip("c1_arrival");

    // ---- The window closed: the game signs out and ends.
    NoteForms();
    game->Quit();
    Until([] { return Application::Get().IsQuitting(); }, "the quit", 5s);
    game.reset();
    program.reset();

    std::vector<std::string> missing;
    std::ranges::set_difference(kReachable, seen, std::back_inserter(missing));
    EXPECT_THAT(missing, IsEmpty());
}

}  // namespace
}  // namespace reelpath
