// The chapter list over the sample's six normal chapters, by real pointer and keys. The story map and the memory book
// stand in as bare forms.
#include "core/AssetUtility.h"
#include "core/toolkit/ButtonHover.h"
#include "engine/input/SimulatedInput.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "support/GameTest.h"

namespace reelpath {
namespace {

using namespace testing;

constexpr char kCards[] = "ChapterForm:Scroll View/Viewport/Content/Cards";
constexpr char kTexts[] = "ChapterForm:Scroll View/Viewport/Content/Texts";
constexpr char kReturn[] = "ChapterForm:Top/btn_return";
constexpr char kReturnText[] = "ChapterForm:Top/ReturnText";
// Longer than the clip that brings the cards in, with the wait before it.
constexpr auto kOpening = 1.5s;

std::string Card(int n, std::string_view part = "") {
    return fmt::format("{}/Chapter_{}{}{}", kCards, n, part.empty() ? "" : "/", part);
}
std::string CardText(int n, std::string_view part = "") {
    return fmt::format("{}/Chapter_{}_Text{}{}", kTexts, n, part.empty() ? "" : "/", part);
}

class ChapterFormTest : public UnstartedGameTest {
protected:
    ChapterFormTest() {
        UseRealForm("ChapterForm");
        UseBareForm("StorylineForm", R"(<Image name="Paper" sprite="Common/paper_bg" anchor="stretch" fit="cover"/>)");
        UseBareForm("MemoryForm", R"(<Image name="Paper" sprite="Common/paper_bg" anchor="stretch" fit="cover"/>)");
        options.engine.window.size = {1280, 720};
        // The first three chapters are open; Theo (2) is met, Wren (5) is not.
        server.Answer("get_unlock_chapter", Data(R"({"chapters":[{"id":1},{"id":2},{"id":3}]})"));
        server.Answer("user/data", Data(R"({"storys":[{"storyId":101,"status":1}]})"));
        server.Answer("get_favor", Data(R"({"characters":[{"id":1,"favor":30},{"id":2,"favor":5}]})"));
    }

    void OpenList(bool waitForTheClip = true) {
        Start();
        SignIn();
        Settle();
        game->Open("ChapterForm");
        game->WaitForm("ChapterForm");
        if (waitForTheClip) game->Advance(kOpening);
    }

    // A sound that cannot be loaded names itself in the log each time that it is played.
    void BreakSounds() const {
        for (const char* sound : {"Click", "ChapterPress"})
            gameFolder.Write(fmt::format("Assets/GameMain/Res/UISound/{}.mp3", sound), "no sound");
    }
    int Heard(std::string_view sound) {
        game->Step(2);
        return log.Take(fmt::format("UISound/{}.mp3", sound));
    }

    static bool Shown(const std::string& widget) { return Widgets::IsVisible(Widgets::Find(widget)); }
    // As it is drawn, through every fading group above it.
    static float SeenAlpha(std::string_view widget) {
        float alpha = 1;
        for (const SceneObject* object = &Widgets::Find(widget); object; object = object->Parent()) {
            if (const auto* group = object->Get<CanvasGroup>()) alpha *= group->Alpha();
        }
        return alpha;
    }
    static bool IsBig(int n) { return Shown(Card(n, "big")) && !Shown(Card(n, "small")); }
    int FavorRequests() const { return std::ssize(server.Requests("get_favor")); }
};

TEST_F(ChapterFormTest, ShowsACardForEachNormalChapterInItsState) {
    OpenList();
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(Shown(Card(n)));
        EXPECT_TRUE(Shown(CardText(n)));
        EXPECT_EQ(Shown(Card(n, "small/Unlock")), n <= 3);
        EXPECT_EQ(Shown(Card(n, "small/Lock")), n > 3);
        EXPECT_FALSE(Shown(Card(n, "big")));
    }
    // The seventh chapter of the sample is its ending chapter, which has no card.
    EXPECT_FALSE(Widgets::Find(Card(7)).IsActive());
    EXPECT_FALSE(Widgets::Find(CardText(7)).IsActive());

    // The number is the card's place in the list, as a word.
    EXPECT_EQ(game->Text(CardText(2, "small/Unlock/ChapterIdx")), "Chapter Two");
    EXPECT_EQ(game->Text(CardText(2, "small/Unlock/ChapterName")), "The Projector");
    EXPECT_EQ(game->Text(CardText(5, "small/Lock/ChapterName")).empty(), false);
}

TEST_F(ChapterFormTest, APressedCardGrowsAndOpensItsChaptersMapATenthOfASecondLater) {
    BreakSounds();
    OpenList();
    log.Take("UISound/");
    const Vec2 third = Widgets::PointToReach(Card(3, "small/Unlock/Pic"));
    SimulatedInput::Press(third);
    game->Step();
    EXPECT_TRUE(IsBig(3));
    EXPECT_TRUE(Shown(CardText(3, "big")));
    for (int n : {1, 2, 4, 5, 6}) EXPECT_FALSE(Shown(Card(n, "big"))) << n;
    EXPECT_EQ(Heard("ChapterPress"), 1);
    EXPECT_EQ(Heard("Click"), 0);
    EXPECT_FALSE(Widgets::TryFindForm("StorylineForm"));

    SimulatedInput::Release(third);
    game->WaitForm("StorylineForm", 0.12s);
    EXPECT_EQ(Heard("Click"), 1);
    const int* chapter = As<int>(Bare("StorylineForm").data);
    EXPECT_EQ(chapter ? *chapter : 0, 3);
}

TEST_F(ChapterFormTest, TheGrownCardCollapsesWhenItsFrameIsLetGo) {
    // A map that cannot open leaves the list on top with its card grown.
    gameFolder.Remove(AssetUtility::GetUIFormAsset("StorylineForm"));
    OpenList();
    game->Click(Card(1, "small/Unlock/Pic"));
    game->Advance(0.5s);
    EXPECT_GE(log.Take("StorylineForm"), 1);
    ASSERT_TRUE(IsBig(1));

    game->Click(Card(1, "big/Bg"));
    EXPECT_FALSE(IsBig(1));
    EXPECT_TRUE(Shown(CardText(1, "small")));
    EXPECT_FALSE(Shown(CardText(1, "big")));
}

TEST_F(ChapterFormTest, CardsCannotBePressedBeforeTheyHaveComeIn) {
    OpenList(false);
    game->Advance(0.3s);
    const auto& relay = Widgets::Find(Card(1, "small/Unlock/Pic")).Require<ButtonHover>();
    EXPECT_FALSE(relay.IsEnabled());
    const Vec2 first = Widgets::PointToReach(Card(1, "small/Unlock/Pic"));
    SimulatedInput::Press(first);
    game->Step();
    SimulatedInput::Release(first);
    game->Advance(0.5s);
    EXPECT_FALSE(IsBig(1));
    EXPECT_FALSE(Widgets::TryFindForm("StorylineForm"));

    game->Advance(kOpening);
    EXPECT_TRUE(relay.IsEnabled());
}

TEST_F(ChapterFormTest, ALockedCardShowsItsLockWhilePressedAndOnlyToasts) {
    OpenList();
    game->Toasts();
    const Vec2 fourth = Widgets::PointToReach(Card(4, "small/Lock/Pic"));
    SimulatedInput::Press(fourth);
    game->Step();
    EXPECT_TRUE(Shown(Card(4, "small/Lock/LockBg")));
    EXPECT_THAT(game->Toasts(), ElementsAre("This chapter is still locked!"));
    SimulatedInput::Release(fourth);
    game->Advance(1s);
    EXPECT_FALSE(Shown(Card(4, "small/Lock/LockBg")));
    EXPECT_FALSE(IsBig(4));
    EXPECT_THAT(game->Forms(), Not(Contains("StorylineForm")));
}

TEST_F(ChapterFormTest, TheBadgesShowTheFavorReplyAndAskAgainOnResume) {
    OpenList();
    EXPECT_EQ(FavorRequests(), 1);
    // Mina's 30 lies 5 into level 3, which spans 20.
    EXPECT_EQ(game->Text("ChapterForm:Top/Favorability/Texts/BadgeText_1/Progress"), "5/20");
    EXPECT_EQ(game->Text("ChapterForm:Top/Favorability/Texts/BadgeText_1/ProgressBg/Level"), "3");
    for (int k = 1; k <= 5; ++k) EXPECT_TRUE(Shown(fmt::format("ChapterForm:Top/Favorability/Pictures/Badge_{}", k)));

    game->Toasts();
    game->Click("ChapterForm:Top/Favorability/Pictures/Badge_5/Image");
    EXPECT_THAT(game->Toasts(), ElementsAre("This character is not unlocked yet!"));
    game->Click("ChapterForm:Top/Favorability/Pictures/Badge_2/Image");
    game->WaitForm("MemoryForm");
    const auto* page = As<UserDataArray>(Bare("MemoryForm").data);
    ASSERT_TRUE(page && page->size() == 2);
    EXPECT_EQ(std::any_cast<int>(page->at(0)), 2);
    EXPECT_EQ(std::any_cast<int>(page->at(1)), 2);

    // The memory book covers the list, which refreshes when it comes back.
    UIExtension::CloseUIForm(UIFormId::MemoryForm);
    game->Step(2);
    Settle();
    EXPECT_EQ(FavorRequests(), 2);

    // Opening the list again asks once, though its closing paused it.
    game->Click(kReturn);
    game->Step();
    game->Open("ChapterForm");
    game->WaitForm("ChapterForm");
    Settle();
    EXPECT_EQ(FavorRequests(), 3);
}

TEST_F(ChapterFormTest, ReturnAndEscapeCloseTheListButNotUnderADialog) {
    OpenList();
    game->Hover(kReturn);
    EXPECT_FLOAT_EQ(Widgets::Find(kReturn).Require<CanvasGroup>().Alpha(), 1);
    game->Click(kReturn);
    game->Step();
    EXPECT_FALSE(Widgets::TryFindForm("ChapterForm"));

    game->Open("ChapterForm");
    game->WaitForm("ChapterForm");
    UIExtension::OpenDialog({.Mode = 1, .Message = "Wait"});
    game->WaitForm("DialogForm");
    game->Key("Escape");
    game->Step(2);
    EXPECT_TRUE(Widgets::TryFindForm("ChapterForm"));
    if (Widgets::TryFindForm("DialogForm")) UIExtension::CloseUIForm(UIFormId::DialogForm);
    game->Step(2);
    game->Key("Escape");
    game->Step();
    EXPECT_FALSE(Widgets::TryFindForm("ChapterForm"));
}

// The arrow rests faded, as every screen's return does; the word beside it must not look disabled.
TEST_F(ChapterFormTest, TheWordOfTheWayBackReadsAtRestAndLightsWithItsArrow) {
    OpenList();
    EXPECT_FLOAT_EQ(SeenAlpha(kReturn), 0.6f);
    EXPECT_GE(SeenAlpha(kReturnText), 0.85f);
    game->Hover(kReturnText);
    EXPECT_FLOAT_EQ(SeenAlpha(kReturn), 1);
    EXPECT_FLOAT_EQ(SeenAlpha(kReturnText), 1);
    game->Click(kReturnText);
    game->Step();
    EXPECT_FALSE(Widgets::TryFindForm("ChapterForm"));
}

TEST_F(ChapterFormTest, WhatTheTablesLackIsLeftOutAndTheWayBackStays) {
    // Two normal chapters, the first naming a picture that does not exist, and two characters.
    WriteTable("Chapter",
               R"({"Id":1,"type":1,"chaptername":10000,"normalIcon":"Chapter/none","selectIcon":"Chapter/none"}
{"Id":2,"type":1,"chaptername":20000}
{"Id":9,"type":2,"chaptername":70000})");
    WriteTable("Character", R"({"Id":1,"sort":1,"icon":"favor_mina"}
{"Id":2,"sort":2,"icon":"favor_theo"})");
    OpenList();
    EXPECT_GE(log.Take("Chapter/none"), 1);
    for (int n = 1; n <= 7; ++n) EXPECT_EQ(Widgets::Find(Card(n)).IsActive(), n <= 2) << n;
    EXPECT_TRUE(Widgets::IsVisible(Widgets::Find(Card(1, "small/Unlock/Pic"))));
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(Widgets::IsVisible(Widgets::Find(fmt::format("ChapterForm:Top/Favorability/Pictures/Badge_{}", k))),
                  k <= 2)
            << k;
    }
    game->Key("Escape");
    game->Step();
    EXPECT_FALSE(Widgets::TryFindForm("ChapterForm"));
}

// The row keeps 74 canvas units clear of either end of the content, so scrolled to either end it stands that far in
// from the screen's edge. The content's width is reckoned in canvas units; in pixels it comes out too narrow on a
// large screen and too wide on a small one.
TEST_F(ChapterFormTest, EitherEndOfTheRowCanBeScrolledIntoView) {
    for (const PixelSize size : {PixelSize{3840, 2160}, PixelSize{1280, 720}, PixelSize{1024, 768}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        options.engine.window.size = size;
        OpenList();
        const float pixelsPerUnit = std::min(size.x / 1920.f, size.y / 1080.f);
        EXPECT_NEAR(Widgets::ScreenBox(Widgets::Find(Card(1))).min.x, 74 * pixelsPerUnit, 2);

        const Box band = Widgets::ScreenBox(Widgets::Find("ChapterForm:Scroll View"));
        SimulatedInput::Move({band.Center().x, band.min.y + 20});
        for (int notches = 0; notches < 30; ++notches) SimulatedInput::Wheel({0, -1});
        game->Step(2);
        EXPECT_NEAR(Widgets::ScreenBox(Widgets::Find(Card(6))).max.x, size.x - 74 * pixelsPerUnit, 2);
        game->Toasts();
        game->Click(Card(6, "small/Lock/Pic"));
        EXPECT_THAT(game->Toasts(), ElementsAre("This chapter is still locked!"));
    }
}

// In every language at every size: each label fits its box, and the pictures are left for a person to look at.
class ChapterFormLooks : public ChapterFormTest, public WithParamInterface<Language> {};

TEST_P(ChapterFormLooks, EveryLabelFits) {
    SaveLanguage(GetParam());
    OpenList();
    const auto expectFitting = [&](std::string_view look) {
        ExpectLabelsFit("ChapterForm", fmt::format("{}-{}", look, LanguageName(GetParam())));
    };
    expectFitting("ChapterForm");

    // A grown card, held by a map that cannot open.
    gameFolder.Remove(AssetUtility::GetUIFormAsset("StorylineForm"));
    game->Click(Card(2, "small/Unlock/Pic"));
    game->Advance(6s);  // and the toast of the failure is gone
    log.Take("StorylineForm");
    expectFitting("ChapterForm-grown");
}

INSTANTIATE_TEST_SUITE_P(Languages, ChapterFormLooks, ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(LanguageName(info.param)); });

}  // namespace
}  // namespace reelpath
