// The story map against the test server: what it asks, what it draws, and where it leads.
#include "core/AssetUtility.h"
#include "core/GameEvents.h"
#include "engine/scene/Scene.h"
#include "engine/system/Window.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "framework/event/EventComponent.h"
#include "net/WebReqMgr.h"
#include "story/StorylineForm.h"
#include "story/StorylineTest.h"

namespace reelpath {
namespace {

using namespace std::chrono_literals;

using StorylineForm_ = StorylineTest;

// Looks the open form up afresh at each call, so it still works after a test has closed and
// reopened the map. A reference kept from before the close belongs to the old form.
StorylineForm& Map() {
    return Widgets::FindForm("StorylineForm").Require<StorylineForm>();
}

// Gives screen pixels, which can be compared with the window's width; AnchoredPosition, used
// further down, is in the layout's own units.
float CentreX(std::string_view widget) {
    return Widgets::ScreenBox(Widgets::Find(widget)).Center().x;
}

TEST_F(StorylineForm_, OpeningAsksForTheChapterAndTheFavorAndDrawsTheReachedStories) {
    // The arguments are the stories reached, the percentage done, the reward gears already claimed
    // and the story being played.
    Progress({11, 12}, 50, {0}, 12);
    server.Answer("get_favor", Data(R"({"characters":[{"id":1,"favor":30}]})"));
    OpenMap();

    // Exactly one request each: an opening that asked twice would fail here, though the map would
    // look the same.
    EXPECT_EQ(Asked("get_unlock_chapter"), 1u);
    EXPECT_EQ(Asked("get_favor"), 1u);
    EXPECT_TRUE(game->IsShown(Node(11, "BigNode/Pic")));
    EXPECT_EQ(game->Text(Node(11, "BigNode/Name")), "Thirty Days");
    EXPECT_FALSE(game->IsShown(Node(11, "BigNode/Mask")));
    EXPECT_TRUE(game->IsShown(Node(12, "SmallNode/InProgress")));
    EXPECT_FALSE(game->IsShown(Node(12, "SmallNode/UnFinished")));
    // 12 is being played, so its branches are not yet to be seen.
    EXPECT_FALSE(game->IsShown(Node(13)));
    EXPECT_FALSE(game->IsShown(Node(14)));
    EXPECT_TRUE(game->IsShown(Line(11, 12, "LineDone")));
    EXPECT_FALSE(game->IsShown(Line(11, 12, "Line")));
    // Nothing lies beyond the view's right edge, so the content is just as wide.
    EXPECT_EQ(Map().Scroll().Content().Rect().Size(),
              Vec2(Widgets::Find("StorylineForm:Scroll View/Viewport").Rect().Width(), 840));

    EXPECT_EQ(game->Text("StorylineForm:**/Precent/Value"), "50%");
    EXPECT_EQ(game->Text("StorylineForm:Progress/Name"), "Chapter One: The Key");
    // At 50% the three states stand side by side. Gears count from 0 and marks from 1 here, so the
    // claimed gear 0 is Mark1 (Finished). Mark2 is reached but not claimed (Reward), and Mark3 is
    // still ahead (Undone).
    EXPECT_FALSE(game->IsShown("StorylineForm:Progress/Precent/Mark0/Undone"));
    EXPECT_TRUE(game->IsShown("StorylineForm:Progress/Precent/Mark1/Finished"));
    EXPECT_TRUE(game->IsShown("StorylineForm:Progress/Precent/Mark2/Reward"));
    EXPECT_TRUE(game->IsShown("StorylineForm:Progress/Precent/Mark3/Undone"));
    EXPECT_TRUE(game->IsShown("StorylineForm:**/Favorability/Slot1/Image"));
    // The favor answer names character 1 alone, so the second slot has nobody to show and a click
    // on it only toasts.
    game->Click("StorylineForm:**/Favorability/Slot2/Image");
    EXPECT_THAT(game->Toasts(), testing::ElementsAre("Character not unlocked!"));
    game->Hover(Node(11, "BigNode/Pic"));
    EXPECT_TRUE(game->IsShown(Node(11, "BigNode/Select")));

    // A passed story opens the play screen at itself; the one being played too.
    game->Click(Node(11, "BigNode/Pic"));
    game->WaitForm("PlayForm");
    EXPECT_EQ(*As<int>(Bare("PlayForm").data), 11);
    // Closed before the second click, as otherwise the wait below could be met by the form that is
    // still open, and the data read would be that of story 11.
    UIExtension::CloseUIForm(UIFormId::PlayForm);
    game->Click(Node(12, "SmallNode/InProgress"));
    game->WaitForm("PlayForm");
    EXPECT_EQ(*As<int>(Bare("PlayForm").data), 12);
}

TEST_F(StorylineForm_, APlayerWhoTakesTheOtherBranchSeesTheLineMoveAndTheSkippedStoryLocked) {
    // 13 and 14 are the two branches out of 12. With 14 reached and 13 not, 13 appears as a locked
    // preview instead of staying hidden as it does while 12 is being played.
    Progress({11, 12, 14}, 40, {}, 14);
    OpenMap();
    EXPECT_TRUE(game->IsShown(Line(12, 14, "LineDone")));
    EXPECT_TRUE(game->IsShown(Node(13, "BigNode/Lock")));
    EXPECT_TRUE(game->IsShown(Node(13, "BigNode/Mask")));
    EXPECT_EQ(Widgets::Find(Node(13, "BigNode/Normal")).Require<Image>().GetSprite()->Name(), "big_node_bg");
    EXPECT_TRUE(game->IsShown(Line(12, 13, "Line")));
    EXPECT_FALSE(game->IsShown(Line(12, 13, "LineDone")));

    // A locked preview only selects.
    game->Click(Node(13, "BigNode/Pic"));
    // A few frames pass before the check, so that a play screen opened by mistake would have had
    // time to appear.
    game->Step(3);
    EXPECT_FALSE(Widgets::TryFindForm("PlayForm"));
    EXPECT_EQ(Map().Nodes().SelectId(), 13);
}

TEST_F(StorylineForm_, TheRouteIsDrawnOverTheLinesBesideIt) {
    Progress({11, 12, 13}, 30, {}, 13);
    OpenMap();
    // Siblings with a higher index are drawn later and so on top. 12_13 is on the route and 12_14
    // is not, and where they run close together the route must not be covered.
    EXPECT_GT(Widgets::Find("StorylineForm:**/Line/12_13").SiblingIndex(),
              Widgets::Find("StorylineForm:**/Line/12_14").SiblingIndex());
}

TEST_F(StorylineForm_, TheCurrentStoryComesToTheMiddleAtEverySize) {
    for (const PixelSize size : {PixelSize(1280, 720), PixelSize(3840, 2160), PixelSize(1024, 768)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        // The window is sized before the map opens, so each pass checks the centring done on
        // opening at that size.
        Window::Get().SetWindowed(size);
        // A story replayed far behind the end of the line.
        Progress({11, 12, 14, 15, 16, 17, 18, 19, 20}, 90, {}, 16);
        OpenMap();
        game->Advance(1s);
        // The tolerance grows with the window: about 13 pixels at a width of 1280 and 38 at 3840.
        EXPECT_NEAR(CentreX(Node(16)), size.x / 2.f, size.x * 0.01f);

        // The story has to leave the middle first, or the locate button would have nothing to
        // prove. A third of the width takes it from 0.5 to about 0.83, and the bound of 0.6 leaves
        // room for a map that moves less than the pointer.
        game->Drag("StorylineForm:Scroll View", Vec2(size.x / 3.f, 0));
        game->Advance(1s);
        EXPECT_GT(CentreX(Node(16)), size.x * 0.6f);
        game->Click("StorylineForm:Progress/btn_locate");
        game->Advance(1s);
        EXPECT_NEAR(CentreX(Node(16)), size.x / 2.f, size.x * 0.01f);
        CloseMap();
    }
}

TEST_F(StorylineForm_, AStoryAboveTheBandLetsTheMapGoUpAndDownWithinItsLimits) {
    // Story 14 is both named as the area's top and placed at a height of 430, which is what puts
    // it out of the band. The layout is written before OpenMap so that the map is built from it.
    WriteLayout(1, R"(<StorylineArea top="14" limitX="-2000 0" limitY="-300 200"/>)", {{14, Vec2(980, 430)}});
    Progress({11, 12, 14}, 40, {}, 14);
    OpenMap();
    StorylineScroll& scroll = Map().Scroll();
    EXPECT_TRUE(scroll.IsVertical());
    EXPECT_TRUE(scroll.OutOfBand());
    // Brought down into the view: -(430 - 1080 / 2 + 200 / 2 + 100).
    EXPECT_FLOAT_EQ(scroll.Content().Rect().AnchoredPosition().y, -90);

    // Starting from -90, the content needs to rise by only 290 to meet the upper limit of 200, and
    // the pull is made long enough to go past it.
    game->Drag("StorylineForm:Scroll View", Vec2(-1500, -900));
    game->Advance(1s);
    const Vec2 place = scroll.Content().Rect().AnchoredPosition();
    // Pulled far up and left, it stops at the top limit.
    EXPECT_FLOAT_EQ(place.y, 200);
    // A bound and not an exact place, since the pull need not reach the left limit, which for a
    // view 1920 wide is -2000 - 516 = -2516.
    EXPECT_GE(place.x, -2000 - (2436 - 1920));
    // After a pull by hand no story counts as located, which is written as 0.
    EXPECT_EQ(scroll.LocateNodeId(), 0);
}

TEST_F(StorylineForm_, ALocatedStoryNearTheEndStaysWithinTheLimits) {
    // 14 lies above the band and at the map's right end, as the limits say.
    WriteLayout(1, R"(<StorylineArea top="14" limitX="-526 0" limitY="-300 200"/>)", {{14, Vec2(2680, 430)}});
    Progress({11, 12, 14}, 40, {}, 14);
    OpenMap();
    game->Advance(1s);
    // Moves the map off its resting place, so that the locate button has to bring it back.
    game->Drag("StorylineForm:Scroll View", Vec2(300, 0));
    game->Advance(1s);
    game->Click("StorylineForm:Progress/btn_locate");
    game->Advance(1s);
    StorylineScroll& scroll = Map().Scroll();
    const float viewWidth = scroll.Content().Parent()->Rect().Width();
    // The left limit reaches further by as much as the view is narrower than 2436: with a view
    // 1920 wide it is -526 - 516 = -1042. The width is measured, as it depends on the window's
    // shape.
    EXPECT_FLOAT_EQ(scroll.Content().Rect().AnchoredPosition().x, -526 - (2436 - viewWidth));
    // Kept there by the limits, it is still the located story: the locate button does nothing more.
    EXPECT_EQ(scroll.LocateNodeId(), 14);
}

TEST_F(StorylineForm_, AfterTheFavorFilterTheLocateButtonBringsTheCurrentStoryBack) {
    // 12, whose drama raises the favor of character 1, stands right of the current story 16.
    WriteLayout(1, "", {{12, Vec2(2000, 215)}});
    Progress({11, 12, 14, 15, 16, 17, 18, 19, 20}, 90, {}, 16);
    OpenMap();
    // Measured from the scroll view itself, so the check holds even where the view is not centred
    // in the window.
    const float middle = Widgets::ScreenBox(Widgets::Find("StorylineForm:Scroll View")).Center().x;
    EXPECT_NEAR(CentreX(Node(16)), middle, 2);

    // Fired by hand in place of the chooser's answer: the character's id, then whether the filter
    // is on. Turning it on also scrolls the map, here away from the current story to 12.
    GameManager::Event().Fire<FavorEventFormCloseArgs>(Map(), 1, true);
    game->Advance(1s);
    EXPECT_NEAR(CentreX(Node(12)), middle, 2);
    game->Click("StorylineForm:Progress/btn_locate");
    game->Advance(1s);
    EXPECT_NEAR(CentreX(Node(16)), middle, 2);
}

TEST_F(StorylineForm_, AClaimAsksForItsGearAndShowsTheRosesOfTheTable) {
    Progress({11, 12, 14}, 50, {0}, 14);
    // The server's 999 differs from the table's 30 on purpose: the reward form must be opened with
    // the table's number, so a map that passed on the reply would fail.
    server.Answer("get_chapter_reward", Data(R"({"roseNum":999})"));
    OpenMap();
    game->Click("StorylineForm:Progress/Precent/Mark2/Reward");
    game->WaitForm("RewardGetForm");
    const Json sent = Json::parse(server.Requests("get_chapter_reward").at(0).body);
    EXPECT_EQ(sent.at("chapterId"), 1);
    // Mark2 stands for gear 1, as gears are counted from 0.
    EXPECT_EQ(sent.at("rewardGear"), 1);
    EXPECT_EQ(*As<int>(Bare("RewardGetForm").data), 30);
    EXPECT_TRUE(game->IsShown("StorylineForm:Progress/Precent/Mark2/Finished"));
    EXPECT_FALSE(game->IsShown("StorylineForm:Progress/Precent/Mark2/Reward"));
    // Gear 0 came with the progress and gear 1 with this claim, so the model has taken in the new
    // claim.
    EXPECT_EQ(Model().GetChapterRewardGear(1).size(), 2u);
}

TEST_F(StorylineForm_, TheFavorFilterMarksTheStoriesOfTheChosenCharacter) {
    Progress({11, 12, 14}, 40, {}, 14);
    OpenMap();
    game->Click("StorylineForm:Progress/btn_favor");
    game->WaitForm("FavorEventForm");
    const auto& chooser = *As<UserDataArray>(Bare("FavorEventForm").data);
    // With no filter set yet, the chooser is opened with character 1 and the filter off, the same
    // pair of values that its closing event carries back.
    EXPECT_EQ(*As<int>(chooser.at(0)), 1);
    EXPECT_FALSE(*As<bool>(chooser.at(1)));
    UIExtension::CloseUIForm(UIFormId::FavorEventForm);

    GameManager::Event().Fire<FavorEventFormCloseArgs>(Map(), 1, true);
    game->Step(2);
    EXPECT_TRUE(game->IsShown(Node(12, "SmallNode/Favorability")));
    // Both stories move this character but bear different marks, so the sprite's name is checked
    // as well as its being shown.
    EXPECT_EQ(Widgets::Find(Node(12, "SmallNode/Favorability")).Require<Image>().GetSprite()->Name(), "favor_normal");
    EXPECT_TRUE(game->IsShown(Node(14, "SmallNode/Favorability")));
    EXPECT_EQ(Widgets::Find(Node(14, "SmallNode/Favorability")).Require<Image>().GetSprite()->Name(), "favor_low_gray");
    EXPECT_THAT(game->Toasts(), testing::IsEmpty());

    // Turned off, the marks go; a character whom no story moves only toasts.
    GameManager::Event().Fire<FavorEventFormCloseArgs>(Map(), 1, false);
    game->Step(2);
    EXPECT_FALSE(game->IsShown(Node(12, "SmallNode/Favorability")));
    // 0 means that no character is being filtered for.
    EXPECT_EQ(Map().Favor().FavorId(), 0);
    GameManager::Event().Fire<FavorEventFormCloseArgs>(Map(), 2, true);
    game->Step(2);
    EXPECT_THAT(game->Toasts(), testing::ElementsAre("No story here changes this character's favor."));
}

TEST_F(StorylineForm_, ReturnLeadsToTheChapterList) {
    Progress({11}, 0, {}, 11);
    OpenMap();
    game->Click("StorylineForm:btn_return");
    game->WaitForm("ChapterForm");
    game->Step(3);
    EXPECT_FALSE(Widgets::TryFindForm(kMap));

    // An ending chapter's map closes first. Its graph is the one that the player's queries walk from then on.
    EXPECT_TRUE(Model().graph->HasEdge(11, 12));
    OpenMap(2);
    // The graph is shared through the model, so opening chapter 2 replaces that of chapter 1.
    // Closing a map leaves its graph in place, as the check before this opening shows.
    EXPECT_FALSE(Model().graph->HasEdge(11, 12));
    EXPECT_TRUE(Model().graph->HasEdge(31, 31));
    EXPECT_FALSE(Widgets::TryFindForm("ChapterForm"));
    game->Key("Escape");
    game->WaitForm("ChapterForm");
    // No frames are stepped first, unlike after the return from chapter 1: this map must already
    // be gone when the list is there.
    EXPECT_FALSE(Widgets::TryFindForm(kMap));
}

TEST_F(StorylineForm_, OpeningAgainAndRefreshingPileNothingUp) {
    Progress({11, 12}, 20, {}, 12);
    OpenMap();
    // Closing and opening once more would leave two listeners if the first opening's were not
    // dropped on closing.
    CloseMap();
    OpenMap();
    // A second answer to the chapter request draws every node again.
    WebReqMgr::Instance()->GetUnlockChapter({}, [] {});
    Settle();

    // One listener of the chooser's answer: one toast for a character whom no story moves.
    GameManager::Event().Fire<FavorEventFormCloseArgs>(Map(), 2, true);
    game->Step(2);
    EXPECT_EQ(game->Toasts().size(), 1u);

    // Once 12 is no longer being played its pulse stops, and no forgotten one goes on.
    Progress({11, 12, 13}, 30, {}, 13);
    CloseMap();
    OpenMap();
    const Image& pulse = Widgets::Find(Node(12, "SmallNode/InProgress")).Require<Image>();
    // Looks six times over 2.4 seconds, because a pulse still running could happen to be white at
    // a single look.
    for (int i = 0; i < 6; ++i) {
        game->Advance(0.4s);
        EXPECT_EQ(pulse.GetColor(), Color::White());
    }
}

TEST_F(StorylineForm_, AChapterWithoutAGoodLayoutStillShowsItsProgressAndLeads) {
    Progress({11, 12}, 50, {0}, 12);
    struct Case {
        const char* layout;  // none for a missing file
        const char* warning;
    };
    // The two ways to have no usable layout: the file is missing, or it holds an element that
    // cannot be loaded. Each has its own warning, expected exactly once.
    for (const Case& each : {Case{nullptr, "Chapter 1 has no map layout"},
                             Case{R"(<Object name="Storyline_1"><Nope/></Object>)", "The map of chapter 1 cannot"}}) {
        SCOPED_TRACE(each.warning);
        if (each.layout) {
            gameFolder.Write("Resources/Storyline_1.xml", each.layout);
        } else {
            gameFolder.Remove("Resources/Storyline_1.xml");
        }
        OpenMap();
        EXPECT_EQ(log.Take(each.warning), 1);
        EXPECT_EQ(game->Text("StorylineForm:**/Precent/Value"), "50%");
        // With no stories drawn there is nothing to locate; the click must do no harm, and the
        // return button must still work after it.
        game->Click("StorylineForm:Progress/btn_locate");
        game->Click("StorylineForm:btn_return");
        game->WaitForm("ChapterForm");
        game->Step(2);
        EXPECT_FALSE(Widgets::TryFindForm(kMap));
        // Closed so that the next pass waits for a list opened by its own click and not for this
        // one.
        UIExtension::CloseUIForm(UIFormId::ChapterForm);
    }
}

TEST_F(StorylineForm_, LooksFinishedInEveryLanguageAndSize) {
    Progress({11, 12, 13}, 50, {0}, 13);
    server.Answer("get_favor", Data(R"({"characters":[{"id":1,"favor":30},{"id":2,"favor":120}]})"));
    const std::vector<PixelSize> all{{1280, 720}, {1920, 1080}, {2436, 1125}, {1024, 768}};
    for (const Language language : {Language::English, Language::ChineseSimplified, Language::ChineseTraditional,
                                    Language::Japanese, Language::Korean}) {
        SetLanguage(language);
        // English goes through all four sizes and the other languages through 1920x1080 alone,
        // which makes eight pictures in all.
        for (const PixelSize size : language == Language::English ? all : std::vector<PixelSize>{{1920, 1080}}) {
            SCOPED_TRACE(fmt::format("{} {}x{}", LanguageName(language), size.x, size.y));
            Window::Get().SetWindowed(size);
            OpenMap();
            game->Advance(1s);
            for (const Label* label : Widgets::FindForm(kMap).GetAllInTree<Label>()) {
                // The tree also holds labels in parts that are hidden at this progress; the player
                // does not see them, so they are not judged.
                if (!Widgets::IsVisible(label->Object())) continue;
                EXPECT_FALSE(label->Overflows()) << label->Object().Path() << ": " << label->Text();
            }
            KeepScreenshot(game->Screenshot(),
                           fmt::format("storyline-{}-{}x{}", LanguageName(language), size.x, size.y));
            CloseMap();
        }
    }
}

TEST_F(StorylineForm_, ACopyOutsideTheFrameworkTellsOfEachOfItsTwoReplies) {
    Progress({11, 12}, 50, {0}, 12);
    std::vector<int> told;
    // The handler writes to told by reference. As told is declared first, it is destroyed after
    // the subscription.
    const Subscription watch =
        GameManager::Event().Subscribe<EndingEventArgs>([&](const auto& e) { told.push_back(e.ReqFinishNum); });
    SceneObject& copy = Scene::Get().Root().Adopt(Layout::Load(gameFolder / AssetUtility::GetUIFormAsset(kMap)));
    StorylineForm& map = copy.Require<StorylineForm>();
    // The framework did not open this copy, so the test itself sets it up and then has it ask for
    // chapter 1.
    map.InitUI(1);
    map.UpdateInfo(1);
    Settle();
    game->Step(2);
    // Each event carries the running count of replies, so a listener can tell by 2 that both are
    // in.
    EXPECT_EQ(told, std::vector<int>({1, 2}));
    EXPECT_TRUE(map.Nodes().ShownNodes().contains(12));
    EXPECT_FALSE(Widgets::TryFindForm(kMap));
    // The framework does not know of the copy, as the check above shows, so the test has to remove
    // it from the scene itself.
    copy.Destroy();
}

}  // namespace
}  // namespace reelpath
