// A player's way through the story screens on the local server with the sample story, by real input only: a chapter
// played to its end screen, the next one begun, the first chapter's map with its route, a branch taken on a replay, a
// reward claimed, the favor filter, and an ending that leads back to a map.
#include "engine/video/VideoPlayer.h"
#include "media/VideoUtility.h"
#include "play/SamplePlay.h"
#include "support/Sample.h"

namespace reelpath {
namespace {

using namespace std::chrono_literals;

constexpr char kMap[] = "StorylineForm";
constexpr char kNext[] = "ChapterEndForm:Btn_Next";
constexpr char kAchievementName[] = "AchievementReachForm:Root/Right/NameBg/Name";
// The end-of-chapter clip runs 2.3 s and its buttons fade in over the three seconds after it.
constexpr auto kChapterEndButtons = 5.5s;
// The chapter list's cards come in within this.
constexpr auto kCardsIn = 1.5s;

std::string Node(int id, std::string_view part) {
    return fmt::format("StorylineForm:**/Node/{}/{}", id, part);
}
std::string Line(int a, int b, std::string_view part) {
    return fmt::format("StorylineForm:**/Line/{}_{}/{}", a, b, part);
}
std::string Mark(int mark, std::string_view part) {
    return fmt::format("StorylineForm:Progress/Precent/Mark{}/{}", mark, part);
}

class StoryJourney : public SamplePlay {
protected:
    StoryJourney() {
        UseRealForm("AchievementReachForm");
        UseRealForm("FavorLevelUpForm");
        // Two ways of chapter 1 are cut short, so that the journey needs no prompts, hunt or chat: the first item on
        // Mina's list leads to the chapter's last story, and the big red switch to the perfect ending of chapter 7.
        std::string dramas = ReadFile(Path(REELPATH_GAME_DIR) / AssetUtility::GetDataTableAsset("Drama"));
        LeadOn(dramas, "c1_list", 1101);
        LeadOn(dramas, "c1_switch", 7031);
        WriteTable("Drama", dramas);
    }

    void PlayToTheEnd(std::string_view clip) {
        game->WaitClip(clip);
        SkipToTheEnd();
    }
    // The piano's options come at second 8 of its clip.
    void ChooseAtThePiano(int option) {
        game->WaitClip("c1_ghost");
        game->SharedPlayer().Seek(7.8);
        const std::string button = fmt::format("PlayForm:**/btn_opt{}", option);
        game->WaitShown(button);
        game->Click(button);
    }
    void OpenedMap() {
        game->WaitForm(kMap);
        Settle();
        game->Step(2);
    }
    static bool IsOpen(std::string_view form) { return Widgets::TryFindForm(form) != nullptr; }
    static bool Shown(const std::string& widget) { return Widgets::IsVisible(Widgets::Find(widget)); }

private:
    static void LeadOn(std::string& dramas, std::string_view clip, int next) {
        const std::string from = fmt::format(R"("videoId": "{}", "task": 1, "passNextId": 1051)", clip);
        const size_t at = dramas.find(from);
        ASSERT_NE(at, std::string::npos) << clip;
        dramas.replace(at, from.size(), fmt::format(R"("videoId": "{}", "task": 1, "passNextId": {})", clip, next));
    }
};

TEST_F(StoryJourney, FromTheEndOfAChapterToTheNextTheMapARewardTheFavorFilterAndAnEnding) {
    // Chapter 1 by the list: the arrival, the piano, item one, and the soup that ends it.
    SkipToTheEnd();
    ChooseAtThePiano(1);
    PlayToTheEnd("c1_list");
    PlayToTheEnd("c1_soup");
    game->WaitForm("ChapterEndForm");
    EXPECT_FALSE(Widgets::TryFindForm("PlayForm"));
    EXPECT_EQ(game->Text("ChapterEndForm:Chapter/Index"), "Chapter One");
    EXPECT_EQ(game->Text("ChapterEndForm:Chapter/Name"), "The Key");

    // Next begins chapter 2, which finishing chapter 1 has opened.
    game->Advance(kChapterEndButtons);
    KeepScreenshot(game->Screenshot(), "journey-chapter-end");
    game->Click(kNext);
    // The achievement earned in chapter 1 has its card come over the next clip, perhaps while that still loads, and
    // later go by itself: it is watched for from the click on, every frame.
    game->WaitShown(kAchievementName);
    EXPECT_EQ(game->Text(kAchievementName), "Keyholder");
    game->WaitClip("c2_gloria");
    EXPECT_FALSE(Widgets::TryFindForm("ChapterEndForm"));
    EXPECT_EQ(Model().cur_story_id, 201);

    // The achievement's card and those of the levels of favor are closed as they come. Then Escape leaves the clip for
    // the map of its chapter, where the story being played pulses.
    CloseThePopUps();
    game->Key("Escape");
    OpenedMap();
    EXPECT_THAT(game->Text("StorylineForm:Progress/Name"), testing::HasSubstr("The Projector"));
    EXPECT_TRUE(Shown(Node(201, "BigNode/InProgress")));

    // By the chapter list to the map of chapter 1, whose route runs through item one.
    game->Click("StorylineForm:btn_return");
    game->WaitForm("ChapterForm");
    game->Advance(kCardsIn);
    game->Click("ChapterForm:Scroll View/Viewport/Content/Cards/Chapter_1/small/Unlock/Pic");
    OpenedMap();
    EXPECT_THAT(game->Text("StorylineForm:Progress/Name"), testing::HasSubstr("The Key"));
    EXPECT_TRUE(Shown(Line(101, 102, "LineDone")));
    EXPECT_TRUE(Shown(Line(102, 103, "LineDone")));
    EXPECT_FALSE(Shown(Line(102, 104, "LineDone")));
    EXPECT_TRUE(Shown(Line(102, 104, "Line")));
    // The map has come to the chapter's last story, at the far right of the layout; the piano lies to the left.
    game->Drag("StorylineForm:Scroll View", Vec2(1500, 0));
    game->Advance(1s);
    KeepScreenshot(game->Screenshot(), "journey-map-first-route");

    // The piano replayed down the other branch: the route now runs through the switch.
    game->Click(Node(102, "BigNode/Pic"));
    ChooseAtThePiano(2);
    game->WaitClip("c1_switch");
    game->Key("Escape");
    OpenedMap();
    EXPECT_TRUE(Shown(Line(102, 104, "LineDone")));
    EXPECT_FALSE(Shown(Line(102, 104, "Line")));
    EXPECT_FALSE(Shown(Line(102, 103, "LineDone")));
    EXPECT_TRUE(Shown(Line(102, 103, "Line")));

    // Four of the chapter's ten stories are finished: the mark at a quarter offers its roses.
    EXPECT_EQ(game->Text("StorylineForm:**/Precent/Value"), "40%");
    EXPECT_TRUE(Shown(Mark(1, "Reward")));
    EXPECT_TRUE(Shown(Mark(2, "Undone")));
    WebReqMgr& client = *WebReqMgr::Instance();
    client.GetUserData({});
    Settle();
    const int roses = Model().roseNum;
    game->Click(Mark(1, "Reward"));
    game->WaitForm("RewardGetForm");
    EXPECT_EQ(game->Text("RewardGetForm:Num"), "10 roses");
    EXPECT_TRUE(Shown(Mark(1, "Finished")));
    EXPECT_FALSE(Shown(Mark(1, "Reward")));
    game->Key("Escape");
    game->Step(2);
    EXPECT_FALSE(Widgets::TryFindForm("RewardGetForm"));
    // The server has kept the claim, which it grants only at a quarter: asked afresh, it names the gear as taken and
    // counts the roses.
    Model().chapterData.reset();
    client.GetUnlockChapter({}, {});
    client.GetUserData({});
    Settle();
    EXPECT_THAT(Model().GetChapterRewardGear(1), testing::ElementsAre(v1::ChapterRewardGear(0)));
    EXPECT_EQ(Model().roseNum, roses + 10);

    // The favor filter for Mina marks the arrival and item one, and no story that moves another character.
    game->Click("StorylineForm:Progress/btn_favor");
    game->WaitForm("FavorEventForm");
    game->Step();
    game->Click("FavorEventForm:Bg/Horizontal/Slot_1");
    game->Click("FavorEventForm:Bg/BtnConfirm");
    game->Step(2);
    EXPECT_FALSE(Widgets::TryFindForm("FavorEventForm"));
    EXPECT_TRUE(Shown(Node(101, "BigNode/Favorability")));
    EXPECT_TRUE(Shown(Node(103, "SmallNode/Favorability")));
    EXPECT_FALSE(Shown(Node(102, "BigNode/Favorability")));
    EXPECT_FALSE(Shown(Node(104, "SmallNode/Favorability")));
    KeepScreenshot(game->Screenshot(), "journey-map-other-route-mina");

    // The switch, being played, goes on to the perfect ending, whose screen loops its video.
    game->Click(Node(104, "SmallNode/InProgress"));
    PlayToTheEnd("c1_switch");
    PlayToTheEnd("c7_stay");
    game->WaitForm("EndingForm");
    game->Step(2);
    EXPECT_FALSE(Widgets::TryFindForm("PlayForm"));
    EXPECT_TRUE(Shown("EndingForm:Big/PerfectEndingName"));
    const auto& player = Widgets::Find("EndingForm:MediaPlayer").Require<VideoPlayer>();
    game->WaitUntil([&] { return player.HasStarted(); }, "the ending's video");
    EXPECT_EQ(VideoUtility::ClipName(player.Location()), "end_marquee");
    KeepScreenshot(game->Screenshot(), "journey-ending");

    // Its way back leads to the map of the ending's chapter, once the card of a new level of favor is closed.
    game->WaitShown(kEndingStoryline, 5s);
    CloseThePopUps();
    game->Click(kEndingStoryline);
    OpenedMap();
    EXPECT_FALSE(Widgets::TryFindForm("EndingForm"));
    EXPECT_THAT(game->Text("StorylineForm:Progress/Name"), testing::HasSubstr("House Lights"));
}

}  // namespace
}  // namespace reelpath
