// The achievement and favor level-up pop-ups, queued and shown as the server client and the play screen show them.
#include "collection/FavorLevelUpForm.h"
#include "collection/PopupTest.h"
#include "core/effects/UIShiny.h"
#include "engine/ui/Image.h"
#include "net/WebReqMgr.h"

namespace reelpath {
namespace {

using namespace std::chrono_literals;

// From the opening to the start of the three seconds on show: the frames, then 1.24 s of the card.
constexpr auto kCardShown = 2s;
// From the opening to the close: the frames, 5.24 s and a little.
constexpr auto kAchievementShown = 6s;

// The tests reach the two pop-ups in two ways: straight through game->Open, or through the queue,
// which WebReqMgr and Model().uiQueue fill. What a player would see is then read from the widgets,
// and what was reported from the requests that reached the server.
class AchievementAndFavor : public PopupTest {
protected:
    // A plain text search through the bodies of the report requests, so it takes an event's name
    // as well as a piece of its data. The tests call Settle first, since a report still on its way
    // would not be counted.
    size_t Reports(std::string_view event) const {
        return std::ranges::count_if(server.Requests("report/manage"), [&](const ServerRequest& request) {
            return request.body.find(event) != std::string::npos;
        });
    }
    std::string ShownAchievement() const { return game->Text("AchievementReachForm:Root/Right/NameBg/Name"); }
    // An image without a sprite gives an empty name, so a comparison fails in the ordinary way
    // instead of following a null pointer.
    static std::string SpriteOf(std::string_view widget) {
        const SpritePtr& sprite = Widgets::Find(widget).Require<Image>().GetSprite();
        return sprite ? sprite->Name() : "";
    }
};

TEST_F(AchievementAndFavor, PopUpsWaitInTheQueueAndComeOneAfterAnotherWithNoneLost) {
    // The list's order decides the showing, not the ids: 5 is "Sold Out" and comes first, 1 is
    // "Keyholder" and follows.
    WebReqMgr::Instance()->PushAchievement({5, 1});
    // A level-up that came while the achievement showed waits behind the second achievement.
    Model().uiQueue.UIEnqueue(FavorLevelUp{FirstLevelUp(3)});
    game->WaitForm(kAchievement);
    game->Advance(kCardShown);
    EXPECT_EQ(ShownAchievement(), "Sold Out");
    EXPECT_FALSE(IsOpen(kLevelUp));

    // Together with the 2 s above this makes 6 s from the opening, just past the first pop-up's
    // close, so the name read next belongs to the second.
    game->Advance(kAchievementShown - kCardShown);
    game->WaitShown("AchievementReachForm:Root/Right");
    EXPECT_EQ(ShownAchievement(), "Keyholder");

    // Escape closes at once, and the queue moves on.
    game->Key("Escape");
    game->WaitForm(kLevelUp);
    EXPECT_FALSE(IsOpen(kAchievement));
    // The level-up is still on show here: an entry leaves the queue when its pop-up opens, not
    // when it closes.
    EXPECT_TRUE(Model().uiQueue.GetUIQueue().empty());

    game->Key("Escape");
    game->Step(2);
    EXPECT_EQ(game->Forms(), std::vector<std::string>{"LaunchForm"});
    // Each was reported once, queued or not.
    Settle();
    EXPECT_EQ(Reports("achievement_done"), 2);
}

TEST_F(AchievementAndFavor, ALevelUpQueuedWhileAnotherShowsWaitsForItsClose) {
    // Opened directly, so the queue never handed this one out and still has to respect it.
    game->Open(kLevelUp, FirstLevelUp(2));
    game->WaitShown("FavorLevelUpForm:Root/Group/Photo", 2s);
    // Something else that hides asks the queue while the first one shows, as the play screen's displays do.
    Model().uiQueue.UIEnqueue(FavorLevelUp{FirstLevelUp(3)});
    // The check must leave the entry where it is while the level-up is open, hence the size of 1.
    Model().uiQueue.CheckUIQueue();
    EXPECT_EQ(Model().uiQueue.GetUIQueue().size(), 1);

    game->Key("Escape");
    game->WaitShown("FavorLevelUpForm:Root/Group/Photo", 2s);
    // A rise to level 3 starts from the portrait of level 2. The first pop-up, a rise to 2,
    // started from mina_1, so mina_2 proves that the second one is showing.
    EXPECT_EQ(SpriteOf("FavorLevelUpForm:Root/Group/Photo"), "mina_2");
    EXPECT_TRUE(Model().uiQueue.GetUIQueue().empty());
}

TEST_F(AchievementAndFavor, AchievementsThatAReplyReportsDuringALevelUpWaitForIt) {
    // One reply carries both the next story and the achievements reached by passing this one.
    server.Answer("pass_story",
                  Data(R"({"nextStoryId":102,"story":{"storyId":101,"status":1},"achievementId":[5,1]})"));
    // The level-up has to be open before the request goes out, or the reply would find nothing to
    // wait for.
    game->Open(kLevelUp, FirstLevelUp(2));
    game->WaitForm(kLevelUp);
    v1::PassStoryReq request;
    request.set_story_id(101);
    int next = 0;
    WebReqMgr::Instance()->ReqPassStory(request, [&](int nextStoryId) { next = nextStoryId; });
    Settle();
    // The caller gets its next story at once; only the pop-ups are held back.
    EXPECT_EQ(next, 102);
    EXPECT_FALSE(IsOpen(kAchievement));

    game->Key("Escape");
    game->WaitShown("AchievementReachForm:Root/Right");
    EXPECT_EQ(ShownAchievement(), "Sold Out");
    game->Key("Escape");
    game->WaitShown("AchievementReachForm:Root/Right");
    EXPECT_EQ(ShownAchievement(), "Keyholder");
    // The last one is left to close by itself, so both ways of closing are covered in one queue.
    game->Advance(kAchievementShown);
    EXPECT_FALSE(IsOpen(kAchievement));
    EXPECT_TRUE(Model().uiQueue.GetUIQueue().empty());
    Settle();
    EXPECT_EQ(Reports("achievement_done"), 2);
}

TEST_F(AchievementAndFavor, AnAchievementClosedEarlyLeavesNothingRunningForTheNext) {
    WebReqMgr::Instance()->PushAchievement({5, 1});
    game->WaitForm(kAchievement);
    game->Advance(kCardShown);
    game->Key("Escape");
    game->WaitShown("AchievementReachForm:Root/Right");
    ASSERT_EQ(ShownAchievement(), "Keyholder");

    // The first one's three seconds would have run out in the middle of the second one's.
    game->Advance(3.5s);
    EXPECT_TRUE(IsOpen(kAchievement));
    EXPECT_FLOAT_EQ(AlphaOf("AchievementReachForm:Root"), 1);
    // 3.5 s and 2 s make 5.5 s, past the 5.24 s of a full showing, so the second one must by now
    // have closed on its own time.
    game->Advance(2s);
    EXPECT_FALSE(IsOpen(kAchievement));
}

TEST_F(AchievementAndFavor, AnUnknownAchievementStillPlaysAndCloses) {
    // No row has the id 999. Further down the form is opened with no id at all, and must still
    // close on Escape.
    game->Open(kAchievement, 999);
    game->WaitShown("AchievementReachForm:Root/Right", 2s);
    game->Advance(kAchievementShown);
    EXPECT_FALSE(IsOpen(kAchievement));
    game->Open(kAchievement);
    game->WaitForm(kAchievement);
    game->Key("Escape");
    game->Step(2);
    EXPECT_FALSE(IsOpen(kAchievement));
}

TEST_F(AchievementAndFavor, ALongNameWidensItsRibbon) {
    game->Open(kAchievement, 5);
    // Both widths are read at the same time after opening, so the card's animation cannot account
    // for the difference.
    game->Advance(kCardShown);
    const float shortWidth = Widgets::Find("AchievementReachForm:**/NameBg").Rect().Width();
    game->Key("Escape");
    game->Open(kAchievement, 8);  // "Everywhere at Once"
    game->Advance(kCardShown);
    EXPECT_GT(Widgets::Find("AchievementReachForm:**/NameBg").Rect().Width(), shortWidth + 100);
}

TEST_F(AchievementAndFavor, ALevelUpSwitchesToTheNewPortraitAndOffersItsPreview) {
    game->Open(kLevelUp, FirstLevelUp(3));
    game->WaitShown("FavorLevelUpForm:Root/Group/Photo", 2s);
    EXPECT_EQ(SpriteOf("FavorLevelUpForm:Root/Group/Photo"), "mina_2");
    EXPECT_EQ(game->Text("FavorLevelUpForm:**/Level"), "2");
    EXPECT_EQ(game->Text("FavorLevelUpForm:**/NameBg/Name"), "Helping Hand");

    // The new portrait is a second image, NextPhoto, while the level's text is rewritten in place
    // from 2 to 3.
    game->WaitShown("FavorLevelUpForm:Root/New", 4s);
    game->Advance(0.5s);
    EXPECT_EQ(SpriteOf("FavorLevelUpForm:Root/Group/NextPhoto"), "mina_3");
    EXPECT_EQ(game->Text("FavorLevelUpForm:**/Level"), "3");
    EXPECT_TRUE(Widgets::Find("FavorLevelUpForm:Root/Group/NextPhoto").Require<UIShiny>().IsApplied());
    EXPECT_EQ(Widgets::FindForm(kLevelUp).Require<FavorLevelUpForm>().NextPortrait(), "Portrait/mina_3_wide");

    game->Click("FavorLevelUpForm:Root/BtnPreview");
    game->WaitForm("PhotoPreviewForm");
    EXPECT_FALSE(IsOpen(kLevelUp));
    Settle();
    ASSERT_EQ(Reports("album_click"), 1);
    // The event's data is JSON text inside the JSON body, so its quotes arrive with backslashes,
    // and the raw string looks for them in that form.
    EXPECT_EQ(Reports(R"(\"album_id\":3)"), 1);
    EXPECT_EQ(Reports(R"(\"character\":\"Mina\")"), 1);
}

TEST_F(AchievementAndFavor, TheLevelUpCountsDownFiveSecondsAndCloses) {
    game->Open(kLevelUp, FirstLevelUp(2));
    game->WaitForm(kLevelUp);
    // Just over one second, so the countdown has dropped from 5 to 4. The next two steps reach
    // 4.92 s, still open, and 5.12 s, closed.
    game->Advance(1.02s);
    EXPECT_EQ(game->Text("FavorLevelUpForm:Root/Group2/CD/Time"), "4s");
    game->Advance(3.9s);
    EXPECT_TRUE(IsOpen(kLevelUp));
    game->Advance(0.2s);
    EXPECT_FALSE(IsOpen(kLevelUp));
}

TEST_F(AchievementAndFavor, ALevelUpWithoutAFirstRiseOrACharacterStillCloses) {
    v1::FavorReward again = FirstLevelUp(3);
    again.set_is_first_up(false);
    // In turn: not a first rise, no data, an unknown character, and a level without a row. Only
    // the first-rise flag decides whether the celebration shows; the last two lack a row and still
    // celebrate.
    for (const auto& [data, celebrates] : std::vector<std::pair<UserData, bool>>{
             {again, false}, {{}, false}, {FirstLevelUp(3, 99), true}, {FirstLevelUp(9), true}}) {
        game->Open(kLevelUp, data);
        game->WaitForm(kLevelUp);
        game->Advance(4.5s);
        EXPECT_EQ(game->IsShown("FavorLevelUpForm:Root"), celebrates);
        EXPECT_EQ(game->IsShown("FavorLevelUpForm:Shade"), celebrates);
        ASSERT_TRUE(IsOpen(kLevelUp));
        // 4.5 s and 0.7 s make 5.2 s: the form closes after its five seconds even when it had
        // nothing to show.
        game->Advance(0.7s);
        EXPECT_FALSE(IsOpen(kLevelUp));
    }
    // A level without a row has no name.
    game->Open(kLevelUp, FirstLevelUp(9));
    game->WaitShown("FavorLevelUpForm:Root/New", 4s);
    EXPECT_EQ(game->Text("FavorLevelUpForm:**/NameBg/Name"), "");
    EXPECT_EQ(game->Text("FavorLevelUpForm:**/Level"), "9");
}

TEST_F(AchievementAndFavor, EscapeAndTheCloseButtonEndTheLevelUpAtOnce) {
    game->Open(kLevelUp, FirstLevelUp(3));
    game->WaitShown("FavorLevelUpForm:Root/Group/Photo", 2s);
    game->Key("Escape");
    game->Step();
    EXPECT_FALSE(IsOpen(kLevelUp));

    game->Open(kLevelUp, FirstLevelUp(3));
    game->WaitShown("FavorLevelUpForm:**/BtnClose", 3s);
    game->Click("FavorLevelUpForm:**/BtnClose");
    game->Step();
    EXPECT_FALSE(IsOpen(kLevelUp));
    // Nothing of the first showing went on: the next one starts with its old portrait.
    game->Open(kLevelUp, FirstLevelUp(2));
    // A rise to 2 starts from mina_1. Anything left of the earlier rise to 3 would show as mina_2
    // or as an active NextPhoto.
    game->WaitShown("FavorLevelUpForm:Root/Group/Photo", 2s);
    EXPECT_FALSE(Widgets::Find("FavorLevelUpForm:Root/Group/NextPhoto").IsActive());
    EXPECT_EQ(SpriteOf("FavorLevelUpForm:Root/Group/Photo"), "mina_1");
}

}  // namespace
}  // namespace reelpath
