// The favor banner, the combination bar, the task banner and the CS target, played through the play screen. Story 51
// is a combination whose first drama raises its counter by 10 of 100 at second 1, 52 gains Mina 5 of favor at second
// 1, 53 is a CS story whose prompt comes at second 1, 54 and 55 show task banners at second 1, and 56 is a mixed story
// that raises its counter by 20 of 50.
#include "core/content/RowJson.h"
#include "core/text/LocalizationExtension.h"
#include "core/toolkit/UGUISpriteAnimation.h"
#include "engine/system/Window.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "net/WebReqMgr.h"
#include "play/PlayForm.h"
#include "play/PlayTest.h"
#include "play/RewardRules.h"
#include "support/Sample.h"

namespace reelpath {
namespace {

using namespace testing;

constexpr char kFavor[] = "PlayForm:Overlays/Favor";
constexpr char kFavorText[] = "PlayForm:Overlays/Favor/Text";
constexpr char kCombination[] = "PlayForm:Overlays/Combination";
constexpr char kPercent[] = "PlayForm:Overlays/Combination/Percent";
constexpr char kTask[] = "PlayForm:Overlays/Task";
constexpr char kCSTarget[] = "PlayForm:Overlays/CS/Target";
constexpr char kCSCount[] = "PlayForm:Overlays/CS/Target/Target";
constexpr char kCSTips[] = "PlayForm:Overlays/CS/Tips";

class Displays : public PlayTest {
protected:
    Displays() {
        moreRows["Story"] = R"({"Id":51,"chapter":1,"combination":1,"relativeId":5}
{"Id":52,"chapter":1,"relativeId":520}
{"Id":53,"chapter":1,"combination":2,"relativeId":3}
{"Id":54,"chapter":1,"relativeId":540}
{"Id":55,"chapter":1,"relativeId":550}
{"Id":56,"chapter":1,"combination":2,"relativeId":4}
{"Id":57,"chapter":1,"relativeId":570})";
        moreRows["Combination"] = R"({"Id":5,"name":108,"targetValue":100,"dramaId":[510,511]})";
        moreRows["MixedCombination"] = R"({"Id":3,"Type":2,"name":108,"targetValue":5,"dramaId":[530,530]}
{"Id":4,"Type":1,"name":109,"targetValue":50,"dramaId":[560,560]})";
        moreRows["Drama"] = R"({"Id":510,"storyId":51,"videoId":"com_a","task":1,"reward":"3:5:10","rewardTime":1,)"
                            R"("passNextId":511})"
                            R"(
{"Id":511,"storyId":51,"videoId":"com_b","task":1,"reward":"4:5:4"}
{"Id":520,"storyId":52,"videoId":"favor","task":1,"reward":"1:1:5","rewardTime":1,"passNextId":140}
{"Id":530,"storyId":53,"videoId":"cs","task":5,"SpecialId":[151],"reach":"3:1","csTipsId":531}
{"Id":540,"storyId":54,"videoId":"task_a","task":1,"taskName":108,"elementicon":1,"passNextId":550}
{"Id":550,"storyId":55,"videoId":"task_b","task":1,"taskName":109,"elementicon":1}
{"Id":560,"storyId":56,"videoId":"origin","task":1,"reward":"3:4:20","rewardTime":1}
{"Id":570,"storyId":57,"videoId":"task_opt","task":2,"taskName":108,"elementicon":1,"triggerTime":1,)"
                            R"("option1":108,"next1":140})";
    }
    void SetUp() override {
        WriteTable("CSTips",
                   R"({"Id":531,"desc":109,"bg":"Tips/banner","bottomBg":"Tips/ribbon","time":0.5,"duration":1})");
        PlayTest::SetUp();
    }

    static float Alpha(std::string_view widget) { return Widgets::Find(widget).Require<CanvasGroup>().Alpha(); }
    static std::string Word(int id) { return LocalizationExtension::LoadLanguage(id); }
    void WaitUntilSecond(double t) {
        game->WaitUntil([&] { return Player().Time() >= t; }, "the clip's time");
    }
};

TEST_F(Displays, ACounterChangeMovesTheBarFromTheOldValueToTheNew) {
    struct Case {
        int story;
        std::string name;
        std::string percent;
    };
    // Story 31's counter has no target, and its bar stays empty.
    const Case cases[] = {{51, Word(108), "10"}, {56, Word(109), "40"}, {31, "", "0"}};
    for (const Case& c : cases) {
        Open(c.story);
        game->WaitShown(kCombination);
        game->Advance(1.6s);
        EXPECT_EQ(game->Text(kPercent), c.percent) << c.story;
        EXPECT_EQ(game->Text("PlayForm:Overlays/Combination/Name"), c.name) << c.story;
        EXPECT_TRUE(game->IsShown("PlayForm:Overlays/Combination/Up"));
        EXPECT_FALSE(game->IsShown("PlayForm:Overlays/Combination/Down"));
        EXPECT_FALSE(game->IsShown(kCSTarget));
        if (c.story == 51) KeepScreenshot(game->Screenshot(), "combination-rise");
        Leave();
    }
}

TEST_F(Displays, TheBarHidesThreeSecondsAfterItHasSettledThenLetsALevelUpThroughAndFalls) {
    Open(51);
    game->WaitShown(kCombination);
    Player().Pause();
    // A first level-up waits for the bar.
    v1::FavorReward levelUp;
    levelUp.set_is_first_up(true);
    RewardDisplays::ShowFavorLevelUp(levelUp);
    // The slider (1 s) and the marker (0.5 s), three seconds, and the fade.
    game->Advance(4.3s);
    EXPECT_TRUE(game->IsShown(kCombination));
    EXPECT_FALSE(UIExtension::HasUIForm(UIFormId::FavorLevelUpForm));
    game->WaitUntil([] { return !Widgets::Find(kCombination).IsShown(); }, "the bar to hide", 1.5s);
    game->WaitUntil([] { return UIExtension::HasUIForm(UIFormId::FavorLevelUpForm); }, "the level-up", 1s);
    Bare("FavorLevelUpForm").Close();
    Player().Play();

    // The next drama lowers the counter by 4 and shows it falling.
    game->WaitClip("com_b");
    game->WaitShown(kCombination);
    game->Advance(1.6s);
    EXPECT_TRUE(game->IsShown("PlayForm:Overlays/Combination/SliderDown"));
    EXPECT_FALSE(game->IsShown("PlayForm:Overlays/Combination/SliderUp"));
    EXPECT_TRUE(game->IsShown("PlayForm:Overlays/Combination/Down"));
    const float value = Widgets::Find("PlayForm:Overlays/Combination/SliderDown").Require<Slider>().Value();
    EXPECT_EQ(game->Text(kPercent), ComPercent(value));
    KeepScreenshot(game->Screenshot(), "combination-fall");
}

// Two first rises in a row, to levels 2 and 3.
std::pair<v1::FavorReward, v1::FavorReward> TwoFirstLevelUps() {
    v1::FavorReward first;
    first.set_is_first_up(true);
    first.set_level(2);
    v1::FavorReward second = first;
    second.set_level(3);
    return {first, second};
}

TEST_F(Displays, ASecondLevelUpWaitsForTheFirstToClose) {
    const auto [first, second] = TwoFirstLevelUps();
    RewardDisplays::ShowFavorLevelUp(first);
    game->WaitUntil([] { return UIExtension::HasUIForm(UIFormId::FavorLevelUpForm); }, "the level-up", 1s);
    RewardDisplays::ShowFavorLevelUp(second);
    game->Advance(0.2s);
    ASSERT_THAT(Model().uiQueue.GetUIQueue(), SizeIs(1));

    // As the level-up does when it closes.
    Bare("FavorLevelUpForm").Close();
    Model().uiQueue.CheckUIQueue();
    game->WaitUntil([] { return UIExtension::HasUIForm(UIFormId::FavorLevelUpForm); }, "the second level-up", 1s);
    EXPECT_EQ(std::any_cast<v1::FavorReward>(Bare("FavorLevelUpForm").data).level(), 3);
}

// The first has been asked for and opens a frame later: the second must not be refused in between.
TEST_F(Displays, ALevelUpThatComesBeforeTheFirstHasOpenedWaitsToo) {
    const auto [first, second] = TwoFirstLevelUps();
    RewardDisplays::ShowFavorLevelUp(first);
    RewardDisplays::ShowFavorLevelUp(second);
    ASSERT_THAT(Model().uiQueue.GetUIQueue(), SizeIs(1));
    game->WaitUntil([] { return UIExtension::HasUIForm(UIFormId::FavorLevelUpForm); }, "the level-up", 1s);
    EXPECT_EQ(std::any_cast<v1::FavorReward>(Bare("FavorLevelUpForm").data).level(), 2);
}

// A change is not shown while a pop-up is open: the clip waits for the pop-up, and the change comes at its second
// after. A level-up that comes while the banner shows waits behind it; each comes in turn, and the banner outlives the
// drama that raised it.
TEST_F(Displays, AFavorChangeAndALevelUpWaitTheirTurnAndNoneIsLost) {
    server.AnswerOnce("pass_story", Finished(52, v1::PASS,
                                             R"(,"reward":{"favor":{"characterId":1,"level":2,)"
                                             R"("isFirstUp":true}})"));
    WebReqMgr::Instance()->PushAchievement({1});
    game->WaitForm("AchievementReachForm");
    Open(52);
    game->WaitClip("favor");
    game->Advance(2s);
    EXPECT_LT(Player().Time(), 1);
    EXPECT_FALSE(game->IsShown(kFavor));
    EXPECT_THAT(Model().uiQueue.GetUIQueue(), IsEmpty());

    UIExtension::CloseUIForm(UIFormId::AchievementReachForm);
    game->WaitShown(kFavor);
    game->WaitUntil([&] { return game->Text(kFavorText) == Word(81001) + " +5"; }, "the count", 3s);
    KeepScreenshot(game->Screenshot(), "favor-gain");

    game->WaitClip("dead_end");
    EXPECT_TRUE(game->IsShown(kFavor));
    EXPECT_FALSE(UIExtension::HasUIForm(UIFormId::FavorLevelUpForm));
    game->WaitUntil([] { return UIExtension::HasUIForm(UIFormId::FavorLevelUpForm); }, "the level-up", 4s);
    EXPECT_FALSE(game->IsShown(kFavor));
    EXPECT_THAT(Model().uiQueue.GetUIQueue(), IsEmpty());
}

// A reward shows only when it parses, names an existing row and fits its story; anything else shows nothing.
TEST_F(Displays, OnlyAWellFormedRewardOfItsStorysKindIsDue) {
    struct Case {
        int story;
        std::string reward;
        bool loopRuns;
        bool com, mix, favor;
    };
    const Case cases[] = {
        {51, "3:5:10", false, true, false, false},  {51, "4:5:10", false, true, false, false},
        {51, "3:5:10", true, false, false, false},  {51, "3:77:10", false, false, false, false},
        {51, "3:x:10", false, false, false, false}, {51, "3:5:0", false, false, false, false},
        {51, "3:5", false, false, false, false},    {51, "nonsense", false, false, false, false},
        {56, "3:4:20", false, false, true, false},  {11, "3:5:10", false, false, false, false},
        {11, "1:1:5", false, false, false, true},   {11, "2:1:5", true, false, false, true},
        {11, "1:0:5", false, false, false, false},  {11, "1:1:-5", false, false, false, false},
        {11, "5:1:5", false, false, false, false},  {11, "", false, false, false, false},
    };
    Open(11);
    RewardDisplays& rewards = Widgets::FindForm("PlayForm").Require<PlayForm>().Rewards();
    for (const Case& c : cases) {
        const auto drama = RowJson::DeserializeObject<DRDrama>(
            fmt::format(R"({{"Id":990,"storyId":{},"task":1,"reward":"{}"}})", c.story, c.reward));
        EXPECT_EQ(rewards.IsShowComValueChange(drama, c.loopRuns), c.com) << c.story << " " << c.reward;
        EXPECT_EQ(rewards.IsShowMixComValueChange(drama, c.loopRuns), c.mix) << c.story << " " << c.reward;
        EXPECT_EQ(rewards.IsShowFavorChange(drama), c.favor) << c.story << " " << c.reward;
    }
}

TEST_F(Displays, ALossCountsDownInItsOwnLook) {
    Open(11);
    RewardDisplays& rewards = Widgets::FindForm("PlayForm").Require<PlayForm>().Rewards();
    game->WaitClip("plain");
    Player().Pause();
    ASSERT_TRUE(rewards.UpdateFavorInfo(1, -5));
    // The loss's own run of frames.
    EXPECT_EQ(Widgets::Find("PlayForm:Overlays/Favor/Heart").Require<UGUISpriteAnimation>().FrameCount(), 48);
    game->WaitUntil([&] { return game->Text(kFavorText) == Word(81001) + " -5"; }, "the count", 4s);
    KeepScreenshot(game->Screenshot(), "favor-loss");
    EXPECT_FALSE(rewards.UpdateFavorInfo(999, 5));
    EXPECT_FALSE(rewards.UpdateFavorInfo(1, 0));
}

// The count of a banner that a new one replaced must not end the new one early.
TEST_F(Displays, ABannerThatReplacesAnotherRunsItsWholeCourse) {
    Open(11);
    game->WaitClip("plain");
    Player().Pause();
    RewardDisplays& rewards = Widgets::FindForm("PlayForm").Require<PlayForm>().Rewards();
    rewards.UpdateFavorInfo(1, 5);
    game->Advance(1.8s);
    rewards.UpdateFavorInfo(1, -5);
    // The loss's frames, its count and its wait.
    game->Advance(3.8s);
    EXPECT_TRUE(game->IsShown(kFavor));
    EXPECT_FLOAT_EQ(Alpha(kFavor), 1);
    EXPECT_EQ(game->Text(kFavorText), Word(81001) + " -5");
    game->WaitUntil([] { return !Widgets::Find(kFavor).IsShown(); }, "the fade", 2s);
}

TEST_F(Displays, TheBarAndTheCSTargetLookFinished) {
    using enum Language;
    const std::pair<Language, PixelSize> looks[] = {{English, {1920, 1080}},
                                                    {English, {1024, 768}},
                                                    {Japanese, {1920, 1080}},
                                                    {Japanese, {1024, 768}},
                                                    {ChineseSimplified, {1920, 1080}},
                                                    {ChineseTraditional, {2436, 1125}},
                                                    {Korean, {1280, 720}}};
    for (const auto& [language, size] : looks) {
        SetLanguage(language);
        Window::Get().SetWindowed(size);
        const std::string name = fmt::format("{}-{}x{}", LanguageName(language), size.x, size.y);
        for (const auto& [story, what] : {std::pair{53, "cs-target"}, std::pair{51, "combination-bar"}}) {
            Open(story);
            game->WaitShown(story == 53 ? kCSTips : kCombination);
            game->Advance(story == 53 ? 0.3s : 1.6s);
            KeepScreenshot(game->Screenshot(), fmt::format("{}-{}", what, name));
            Leave();
        }
    }
}

// The screen closes while the bar shows: its timer does nothing to the next opening, and what waited behind it comes.
TEST_F(Displays, ADisplayCutShortByLeavingLeavesNothingBehind) {
    Open(51);
    game->WaitShown(kCombination);
    Model().uiQueue.UIEnqueue(FavorLevelUp{});
    Leave();
    game->WaitUntil([] { return UIExtension::HasUIForm(UIFormId::FavorLevelUpForm); }, "the level-up", 1s);
    Bare("FavorLevelUpForm").Close();

    Open(11);
    game->WaitClip("plain");
    for (int i = 0; i < 5; ++i) {
        game->Advance(1s);
        EXPECT_FALSE(game->IsShown(kCombination));
    }
}

TEST_F(Displays, ATaskBannerOfADramaLeftBehindDoesNotFadeTheNextOne) {
    Open(54);
    game->WaitShown(kTask);
    EXPECT_EQ(game->Text("PlayForm:Overlays/Task/Lines/Line0"), Word(108));
    game->WaitClip("task_b");
    game->WaitUntil([&] { return game->Text("PlayForm:Overlays/Task/Lines/Line0") == Word(109); }, "B's banner");
    WaitUntilSecond(2.6);
    EXPECT_TRUE(game->IsShown(kTask));
    EXPECT_FLOAT_EQ(Alpha(kTask), 1);
    KeepScreenshot(game->Screenshot(), "task-banner");

    // Its own wait ends three seconds after it came, and its fade one second later.
    Player().Pause();
    game->Advance(1.7s);
    EXPECT_LT(Alpha(kTask), 1);
    game->Advance(1s);
    EXPECT_FALSE(game->IsShown(kTask));
}

// A card that came by itself holds the banners with the clip, their waits included, and they run their course after.
TEST_F(Displays, TheBannersAndTheirWaitsStandStillUnderACard) {
    for (const auto& [story, banner] : {std::pair{51, kCombination}, {52, kFavor}, {54, kTask}}) {
        SCOPED_TRACE(story);
        Open(story);
        game->WaitShown(banner);
        // So that no next drama brings a banner of its own.
        Player().Pause();
        // Well into its course: the bar's three seconds run on a frame timer.
        game->Advance(1.6s);
        game->Open("FavorLevelUpForm");
        game->WaitForm("FavorLevelUpForm");
        game->Advance(8s);
        EXPECT_TRUE(game->IsShown(banner));
        Bare("FavorLevelUpForm").Close();
        // What is left of its course is longer than its fade.
        game->Advance(1.5s);
        EXPECT_TRUE(game->IsShown(banner));
        game->WaitUntil([&] { return !Widgets::Find(banner).IsShown(); }, "the banner to go", 4s);
        Leave();
    }
}

TEST_F(Displays, ChoosingAnOptionTakesTheBannerAway) {
    Open(57);
    game->WaitShown(kTask);
    game->WaitShown(kOptions);
    game->Click(Option(1));
    EXPECT_FALSE(game->IsShown(kTask));
    game->WaitClip("dead_end");
}

TEST_F(Displays, TheCSTargetCountsTheHitsAndItsTipShowsInItsSpan) {
    Open(53);
    game->WaitShown(kCSTarget);
    EXPECT_EQ(game->Text(kCSCount), Word(108) + "0/5");
    game->WaitShown(kCSTips);
    EXPECT_EQ(game->Text("PlayForm:Overlays/CS/Tips/Tips/Desc"), Word(109));
    EXPECT_TRUE(game->IsShown("PlayForm:Overlays/CS/Tips/Bg"));
    game->WaitShown("PlayForm:Prompts/151/CircleIn");
    game->Click("PlayForm:Prompts/151/CircleIn");
    EXPECT_EQ(game->Text(kCSCount), Word(108) + "1/5");
    EXPECT_FLOAT_EQ(Widgets::Find("PlayForm:Overlays/CS/Target/Slider/Fill").Require<Image>().FillAmount(), 0.2f);
    KeepScreenshot(game->Screenshot(), "cs-target");
    WaitUntilSecond(1.6);
    EXPECT_FALSE(game->IsShown(kCSTips));

    // A seek back forgets the hit, and brings the tip back in its span.
    Player().Seek(0.1);
    game->WaitUntil([&] { return game->Text(kCSCount) == Word(108) + "0/5"; }, "the forgotten hit");
    EXPECT_FALSE(game->IsShown(kCSTips));
    game->WaitShown(kCSTips);

    // A language chosen in the settings reaches the target when the screen comes back.
    game->Click(kPlaySettings);
    game->WaitForm("SettingForm");
    SetLanguage(Language::Japanese);
    Bare("SettingForm").Close();
    game->Step(2);
    EXPECT_THAT(game->Text(kCSCount), StartsWith(Word(108)));
    EXPECT_EQ(Widgets::Find("PlayForm:Overlays/CS/Target/Desc").Require<Image>().GetSprite()->Name(), "target_Jp");
}

}  // namespace
}  // namespace reelpath
