/*
 * Checks the order in which queued banners, level-ups and achievements reach the screen, and when
 * achievements are reported. Small forms take the place of the real ones and write what they are
 * given into one shared string. Entries come in through a passed story's reply or straight into
 * the queue, and a closing pop-up asks the queue for the next one, so a test moves on by closing
 * forms or by calling CheckUIQueue.
 */
#include "net/NetTest.h"

namespace reelpath {
namespace {

using namespace testing;

// Serves both pop-up forms. The type of the user data tells them apart: an int is an achievement
// and a FavorReward a level-up, and the cast that doesn't fit gives null and writes nothing.
class PopUp : public UGuiForm {
public:
    static inline std::string shown;

private:
    void OnOpen(const UserData& userData) override {
        if (const int* id = As<int>(userData)) shown += fmt::format("achievement{} ", *id);
        if (const auto* reward = As<v1::FavorReward>(userData)) shown += fmt::format("level{} ", reward->level());
    }
    // Keeps the queue moving: without this call the next entry would wait until something else
    // checks the queue.
    void OnClose(const UserData&) override { PlayerDataModel::Instance().uiQueue.CheckUIQueue(); }
};

class Banners : public UGuiForm, public PlayBanners {
public:
    bool visible = false;

private:
    // Tells the queue whether a banner is on screen. Tests set the flag by hand, since nothing
    // here shows or hides a real one.
    bool IsExistFavorOrCombination() const override { return visible; }
    bool UpdateFavorInfo(const FavorValueChange& it) override { return Note(fmt::format("favor{} ", it.change)); }
    bool SetCombinationInfo(const ComValueChange& it) override { return Note(fmt::format("com{} ", it.rowId)); }
    // A missing row shows nothing.
    bool SetMixCombinationInfo(const MixComValueChange& it) override {
        // Row 0 stops before Note, so nothing is written, and the false result tells the queue
        // that the entry did not show.
        return it.rowId != 0 && Note(fmt::format("mix{} ", it.rowId));
    }
    static bool Note(std::string_view text) {
        PopUp::shown += text;
        return true;
    }
};

class PopupQueueTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        for (const char* form : {"AchievementReachForm", "FavorLevelUpForm", "PlayForm"}) UseBareForm(form);
        LayoutTypes::Get().Add<PopUp>("AchievementReachForm");
        LayoutTypes::Get().Add<PopUp>("FavorLevelUpForm");
        LayoutTypes::Get().Add<Banners>("PlayForm");
        // The string is static and outlasts a test, so leftovers would show up in the next one.
        PopUp::shown.clear();
    }

    // Sends the ids the way the game gets them, in the reply to a passed story, and waits until
    // that reply has been handled.
    void PassStoryReaching(std::string_view ids) {
        server.Answer("pass_story", Data(fmt::format(R"({{"story":{{}},"achievementId":[{}]}})", ids)));
        Client().ReqPassStory({}, {});
        Settle();
    }
    // Waits first, because a pop-up opens later than it is asked for, and empties the string so
    // that the next check sees just what is new.
    std::string TakeShown() {
        Settle();
        return std::exchange(PopUp::shown, {});
    }
    std::string ShownAfterClosing(UIFormId form = UIFormId::AchievementReachForm) {
        UIExtension::CloseUIForm(form);
        return TakeShown();
    }
    static PopupQueue& Queue() { return Model().uiQueue; }
};

TEST_F(PopupQueueTest, AchievementsShowOneAfterAnotherAndAreReportedOnce) {
    PassStoryReaching("1,2");
    EXPECT_EQ(TakeShown(), "achievement1 ");
    EXPECT_EQ(ShownAfterClosing(), "achievement2 ");

    // The queue is empty now, but the pop-up is taken.
    PassStoryReaching("3");
    EXPECT_EQ(TakeShown(), "");
    // Achievement 3 is reported although it cannot show yet: behind another achievement only the
    // display waits.
    EXPECT_THAT(Reports(), SizeIs(3));
    EXPECT_EQ(ShownAfterClosing(), "achievement3 ");
    EXPECT_EQ(ShownAfterClosing(), "");
    EXPECT_THAT(Reports(), ElementsAre(R"(achievement_done {"achievement_id":1,"achievement":"Cancel"})",
                                       R"(achievement_done {"achievement_id":2,"achievement":null})",
                                       R"(achievement_done {"achievement_id":3,"achievement":null})"));
}

TEST_F(PopupQueueTest, AchievementsWaitUnreportedBehindABannerOrALevelUp) {
    game->Open("PlayForm");
    game->WaitForm("PlayForm");
    // The reference points into the open form, so the form has to be there before it is taken and
    // stay open while it is used.
    bool& bannerVisible = Widgets::FindForm("PlayForm").Require<Banners>().visible;
    bannerVisible = true;
    PassStoryReaching("1,2");
    Queue().UIEnqueue(FavorLevelUp{Make<v1::FavorReward>(R"({"level":4})")});
    EXPECT_EQ(TakeShown(), "");
    EXPECT_THAT(Reports(), IsEmpty());

    // Changing the flag tells the queue nothing, hence the explicit check.
    bannerVisible = false;
    Queue().CheckUIQueue();
    EXPECT_EQ(TakeShown(), "achievement1 ");
    // The level-up goes ahead of achievement 2, though that came in the earlier reply together
    // with 1. Achievement 3 arrives while the level-up is open, so it stays unreported, and the
    // count is still 2.
    EXPECT_EQ(ShownAfterClosing(), "level4 ");
    PassStoryReaching("3");
    EXPECT_THAT(Reports(), SizeIs(2));
    EXPECT_EQ(ShownAfterClosing(UIFormId::FavorLevelUpForm), "achievement2 ");
    EXPECT_EQ(ShownAfterClosing(), "achievement3 ");
    EXPECT_THAT(Reports(), SizeIs(3));
}

// A pop-up opens a frame after it is asked for. A second level-up that something asks for in between, as a banner that
// hides in the same frame as a pop-up closes, finds the pop-up taken and waits its turn.
TEST_F(PopupQueueTest, ALevelUpBehindOneStillToOpenWaitsForIt) {
    Queue().UIEnqueue(FavorLevelUp{Make<v1::FavorReward>(R"({"level":4})")});
    Queue().UIEnqueue(FavorLevelUp{Make<v1::FavorReward>(R"({"level":5})")});
    Queue().UIEnqueue(AchievementReach{{1}});
    Queue().CheckUIQueue();
    // Makes sure that the first pop-up is still loading, the only moment in which the next check
    // proves anything. That check must leave level 5 in the queue.
    ASSERT_TRUE(UIExtension::IsLoadingUIForm(UIFormId::FavorLevelUpForm));
    Queue().CheckUIQueue();
    EXPECT_EQ(TakeShown(), "level4 ");
    EXPECT_EQ(ShownAfterClosing(UIFormId::FavorLevelUpForm), "level5 ");
    EXPECT_EQ(ShownAfterClosing(UIFormId::FavorLevelUpForm), "achievement1 ");
    EXPECT_THAT(Queue().GetUIQueue(), IsEmpty());
}

// A banner that cannot show is dropped, and the check goes on to the next entry, since nothing else would ask for it.
TEST_F(PopupQueueTest, EachCheckShowsOneBannerAndDropsWhatCannotShow) {
    Queue().UIEnqueue(FavorValueChange{1, 5});
    Queue().UIEnqueue(ComValueChange{{.rowId = 6}});
    // PlayForm isn't open, so neither banner has a place to show, and this one check drops both.
    Queue().CheckUIQueue();
    EXPECT_THAT(Queue().GetUIQueue(), IsEmpty());
    game->Open("PlayForm");
    game->WaitForm("PlayForm");

    const PopupQueue::Entry entries[] = {
        FavorValueChange{1, -3},
        FavorValueChange{0, 3},
        FavorValueChange{1, 0},
        ComValueChange{{.rowId = 6}},
        MixComValueChange{{.rowId = 0}},
        MixComValueChange{{.rowId = 7}},
        FavorLevelUp{Make<v1::FavorReward>(R"({"level":4})")},
    };
    for (const auto& entry : entries) Queue().UIEnqueue(entry);
    // The first check shows the -3. The second drops the entries with a 0 in either field and
    // shows com6, the third drops row 0 and shows mix7, the fourth opens the level-up, and the
    // fifth finds nothing left.
    for (const char* shown : {"favor-3 ", "com6 ", "mix7 ", "level4 ", ""}) {
        Queue().CheckUIQueue();
        EXPECT_EQ(TakeShown(), shown);
    }
}

}  // namespace
}  // namespace reelpath
