#include "net/NetTest.h"

namespace reelpath {
namespace {

using namespace testing;

class PopUp : public UGuiForm {
public:
    static inline std::string shown;

private:
    void OnOpen(const UserData& userData) override {
        if (const int* id = As<int>(userData)) shown += fmt::format("achievement{} ", *id);
        if (const auto* reward = As<v1::FavorReward>(userData)) shown += fmt::format("level{} ", reward->level());
    }
    void OnClose(const UserData&) override { PlayerDataModel::Instance().uiQueue.CheckUIQueue(); }
};

class Banners : public UGuiForm, public PlayBanners {
public:
    bool visible = false;

private:
    bool IsExistFavorOrCombination() const override { return visible; }
    void UpdateFavorInfo(const FavorValueChange& it) override { PopUp::shown += fmt::format("favor{} ", it.change); }
    void SetCombinationInfo(const ComValueChange& it) override { PopUp::shown += fmt::format("com{} ", it.rowId); }
    void SetMixCombinationInfo(const MixComValueChange& it) override {
        PopUp::shown += fmt::format("mix{} ", it.rowId);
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
        PopUp::shown.clear();
    }

    void PassStoryReaching(std::string_view ids) {
        server.Answer("pass_story", Data(fmt::format(R"({{"story":{{}},"achievementId":[{}]}})", ids)));
        Client().ReqPassStory({}, {});
        Settle();
    }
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
    bool& bannerVisible = Widgets::FindForm("PlayForm").Require<Banners>().visible;
    bannerVisible = true;
    PassStoryReaching("1,2");
    Queue().UIEnqueue(FavorLevelUp{Make<v1::FavorReward>(R"({"level":4})")});
    EXPECT_EQ(TakeShown(), "");
    EXPECT_THAT(Reports(), IsEmpty());

    bannerVisible = false;
    Queue().CheckUIQueue();
    EXPECT_EQ(TakeShown(), "achievement1 ");
    EXPECT_EQ(ShownAfterClosing(), "level4 ");
    PassStoryReaching("3");
    EXPECT_THAT(Reports(), SizeIs(2));
    EXPECT_EQ(ShownAfterClosing(UIFormId::FavorLevelUpForm), "achievement2 ");
    EXPECT_EQ(ShownAfterClosing(), "achievement3 ");
    EXPECT_THAT(Reports(), SizeIs(3));
}

TEST_F(PopupQueueTest, EachCheckHandsOneBannerToThePlayScreenOrDropsIt) {
    Queue().UIEnqueue(FavorValueChange{1, 5});
    Queue().CheckUIQueue();
    game->Open("PlayForm");
    game->WaitForm("PlayForm");

    const std::pair<PopupQueue::Entry, std::string> cases[] = {
        {FavorValueChange{1, -3}, "favor-3 "},
        {FavorValueChange{0, 3}, ""},
        {FavorValueChange{1, 0}, ""},
        {ComValueChange{{.rowId = 6}}, "com6 "},
        {MixComValueChange{{.rowId = 7}}, "mix7 "},
    };
    for (const auto& row : cases) Queue().UIEnqueue(row.first);
    for (const auto& row : cases) {
        Queue().CheckUIQueue();
        EXPECT_EQ(TakeShown(), row.second);
    }
}

}  // namespace
}  // namespace reelpath
