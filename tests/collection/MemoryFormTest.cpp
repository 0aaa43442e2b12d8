// The collection screen's frame, driven by real clicks and keys: the page that an opening asks for, the tabs, the page
// turn on the copy that only the UI3D camera sees, the loading overlay, and the ways out.
#include <algorithm>
#include <ranges>

#include "collection/MemoryForm.h"
#include "collection/MemoryPageTurn.h"
#include "core/CameraComponent.h"
#include "engine/input/SimulatedInput.h"
#include "engine/render/Camera.h"
#include "engine/system/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/GameTest.h"

namespace reelpath {
namespace {

using namespace std::chrono_literals;

constexpr const char* kTabs[] = {"btn_Achievement", "btn_Memory", "btn_Titbits"};
constexpr const char* kRoots[] = {"AchievementUI", "MemoryOfTVSeriesUI", "HighlightsUI"};
// Longer than the longest turn, two leaves.
constexpr auto kTurn = 1s;

class MemoryFormTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        SetLanguage(Language::English);
    }

    void Open(UserData data = {}) {
        game->Open("MemoryForm", std::move(data));
        game->WaitForm("MemoryForm");
        game->Step();
        // The memory book covers its loading with the overlay, which goes on a later frame.
        game->WaitUntil([] { return !IsOpen("LoadingUIForm"); }, "the loading overlay to go");
    }
    void Leave() {
        game->Click("MemoryForm:btn_Return");
        game->Step();
        ASSERT_FALSE(Widgets::TryFindForm("MemoryForm"));
    }

    static MemoryForm& Form() { return Widgets::FindForm("MemoryForm").Require<MemoryForm>(); }
    static std::string Tab(int index, std::string_view part = "") {
        return fmt::format("MemoryForm:Tabs/{}{}{}", kTabs[index - 1], part.empty() ? "" : "/", part);
    }
    // The one page shown, 0 for none, -1 for more than one.
    static int ShownPage() {
        int shown = 0;
        for (int page = 1; page <= 3; ++page) {
            if (!Widgets::Find(fmt::format("MemoryForm:{}", kRoots[page - 1])).IsShown()) continue;
            shown = shown == 0 ? page : -1;
        }
        return shown;
    }
    // The tabs that wear the chosen look, as "13".
    static std::string ChosenTabs() {
        std::string chosen;
        for (int tab = 1; tab <= 3; ++tab) {
            const bool select = Widgets::Find(Tab(tab, "Select")).IsShown();
            EXPECT_NE(select, Widgets::Find(Tab(tab, "Normal")).IsShown()) << tab;
            if (select) chosen += std::to_string(tab);
        }
        return chosen;
    }
    static float Fill(int tab) { return Widgets::Find(Tab(tab, "Select/line")).Require<Image>().FillAmount(); }
    static bool TabsEnabled() {
        return std::ranges::all_of(std::views::iota(1, 4),
                                   [](int tab) { return Widgets::Find(Tab(tab)).Require<CommonButton>().IsEnabled(); });
    }
    static bool IsOpen(std::string_view form) { return Widgets::TryFindForm(form) != nullptr; }
    static SceneObject& Holder() { return *Scene::Get().Find("3DUI"); }
    static Camera& UI3D() { return *GameManager::Camera().GetCamera(CameraLayer::UI3D); }

    // A sound that cannot be loaded names itself in the log each time that it is played.
    void BreakSounds() const {
        for (const char* sound : {"Click", "PageTurn"})
            gameFolder.Write(fmt::format("Assets/GameMain/Res/UISound/{}.mp3", sound), "no sound");
    }
    int Heard(std::string_view sound) {
        game->Step(2);
        return log.Take(fmt::format("UISound/{}.mp3", sound));
    }
    // A press where the tab is, whether or not anything there takes it.
    void PressAt(int tab) {
        const Vec2 point = Widgets::ScreenBox(Widgets::Find(Tab(tab))).Center();
        SimulatedInput::Press(point);
        game->Step();
        SimulatedInput::Release(point);
        game->Step();
    }
};

TEST_F(MemoryFormTest, TheUserDataChoosesThePageAndTheCharacterAndWhatCannotBeReadIsLeftOut) {
    struct Case {
        const char* what;
        UserData data;
        int page;
        int characterId;
    };
    for (const auto& [what, data, page, characterId] : std::vector<Case>{
             {"nothing", {}, 1, 0},
             {"the memory book", UserDataArray{2, 4}, 2, 4},
             {"the titbits", UserDataArray{3, 5}, 3, 5},
             {"an unknown page", UserDataArray{5, 2}, 0, 2},
             {"a negative page", UserDataArray{-1, 3}, 0, 3},
             {"a short array", UserDataArray{2}, 2, 3},
             {"a page that is text", UserDataArray{std::string("2"), 1}, 1, 1},
         }) {
        SCOPED_TRACE(what);
        Open(data);
        EXPECT_EQ(ShownPage(), page);
        EXPECT_EQ(Form().SelectIdx(), page);
        EXPECT_EQ(ChosenTabs(), page == 0 ? "" : std::to_string(page));
        // An opening shows the underline whole at once.
        if (page != 0) {
            EXPECT_EQ(Fill(page), 1);
        }
        EXPECT_EQ(Form().OpenCharacterId(), characterId);
        EXPECT_TRUE(TabsEnabled());
        Leave();
    }
    EXPECT_EQ(log.Take("MemoryForm is opened with user data that"), 2);
}

TEST_F(MemoryFormTest, ATabTurnsThePageOnACopyThatTheScreenShowsAtItsEnd) {
    BreakSounds();
    Open();
    log.Take("UISound/");
    game->Click(Tab(3));
    // The overlay stands while the titbits page loads, and goes on the next frame.
    EXPECT_TRUE(IsOpen("LoadingUIForm"));
    game->Step();
    EXPECT_FALSE(IsOpen("LoadingUIForm"));

    ASSERT_EQ(Holder().ChildCount(), 1u);
    const SceneObject& copy = Holder().Child(0);
    EXPECT_EQ(copy.Name(), "MemoryForm");
    EXPECT_EQ(copy.Find("Turn/Leaf_2").Layer(), 6);
    EXPECT_FALSE(copy.Require<Canvas>().ReceivesInput());
    EXPECT_EQ(copy.Require<Animator>().State(), "page_1_3");
    EXPECT_TRUE(copy.Require<Animator>().IsPlaying());
    // The copy holds the page underneath and a leaf for each page above it; its tabs are the screen's own.
    EXPECT_TRUE(copy.Find("HighlightsUI").IsShown());
    EXPECT_TRUE(copy.Find("Turn/Leaf_1/Face/AchievementUI").IsShown());
    EXPECT_TRUE(copy.Find("Turn/Leaf_2/Face/MemoryOfTVSeriesUI").IsShown());
    EXPECT_FALSE(copy.Find("Tabs").IsShown());
    EXPECT_TRUE(UI3D().Object().IsActive());
    EXPECT_EQ(UI3D().Depth(), 2);
    EXPECT_TRUE(UI3D().Sees(6) && !UI3D().Sees(0));
    EXPECT_EQ(Heard("Click"), 1);
    EXPECT_EQ(Heard("PageTurn"), 1);

    // Meanwhile the screen shows no page, and its tabs take nothing.
    EXPECT_EQ(ShownPage(), 0);
    EXPECT_FALSE(TabsEnabled());
    EXPECT_EQ(ChosenTabs(), "3");
    EXPECT_LT(Fill(3), 0.5f);
    PressAt(2);
    EXPECT_EQ(Heard("Click"), 0);
    EXPECT_EQ(Form().SelectIdx(), 3);

    game->Advance(kTurn);
    EXPECT_EQ(ShownPage(), 3);
    EXPECT_EQ(Holder().ChildCount(), 0u);
    EXPECT_FALSE(UI3D().Object().IsActive());
    EXPECT_TRUE(TabsEnabled());
    EXPECT_EQ(Fill(3), 1);

    // And back, with the clip of that pair.
    game->Click(Tab(2));
    ASSERT_EQ(Holder().ChildCount(), 1u);
    EXPECT_EQ(Holder().Child(0).Require<Animator>().State(), "page_3_2");
    EXPECT_TRUE(Holder().Child(0).Find("Turn/Leaf_2/Face/MemoryOfTVSeriesUI").IsShown());
    game->Advance(kTurn);
    EXPECT_EQ(ShownPage(), 2);
    EXPECT_EQ(ChosenTabs(), "2");
    log.Take("UISound/");
}

TEST_F(MemoryFormTest, TheChosenTabDoesNothingWhenClickedAgain) {
    BreakSounds();
    Open(UserDataArray{3, 1});
    log.Take("UISound/");
    game->Click(Tab(3));
    EXPECT_FALSE(IsOpen("LoadingUIForm"));
    game->Step();
    EXPECT_FALSE(IsOpen("LoadingUIForm"));
    EXPECT_EQ(Holder().ChildCount(), 0u);
    EXPECT_EQ(Heard("Click"), 0);
    EXPECT_EQ(Heard("PageTurn"), 0);
    EXPECT_EQ(ShownPage(), 3);
    EXPECT_EQ(Fill(3), 1);
    EXPECT_TRUE(TabsEnabled());
}

TEST_F(MemoryFormTest, HoverGivesAnotherTabTheChosenLookWithoutItsUnderlineAndLeavesTheChosenOneAlone) {
    Open();
    const auto returnAlpha = [] { return Widgets::Find("MemoryForm:btn_Return").Require<CanvasGroup>().Alpha(); };
    EXPECT_FLOAT_EQ(returnAlpha(), 0.6f);

    game->Hover(Tab(2));
    EXPECT_EQ(ChosenTabs(), "12");
    EXPECT_FALSE(Widgets::Find(Tab(2, "Select/line")).IsShown());
    game->Hover(Tab(1));
    EXPECT_EQ(ChosenTabs(), "1");
    EXPECT_TRUE(Widgets::Find(Tab(1, "Select/line")).IsShown());
    game->Hover("MemoryForm:btn_Return");
    EXPECT_EQ(ChosenTabs(), "1");
    EXPECT_FLOAT_EQ(returnAlpha(), 1);
    game->Hover(Tab(3));
    EXPECT_FLOAT_EQ(returnAlpha(), 0.6f);

    // A hovered tab that is then chosen shows its underline filling.
    game->Click(Tab(3));
    EXPECT_TRUE(Widgets::Find(Tab(3, "Select/line")).IsShown());
    game->Advance(kTurn);
    EXPECT_EQ(ChosenTabs(), "3");
    EXPECT_EQ(Fill(3), 1);
}

TEST_F(MemoryFormTest, EscapeLeavesOnlyWhenTheScreenIsOnTop) {
    UseBareForm("SettingForm");
    Start();
    Open();
    UIExtension::OpenDialog({.Mode = 1, .Message = "?"});
    game->WaitForm("DialogForm");
    game->Key("Escape");
    game->Step(2);
    EXPECT_TRUE(IsOpen("MemoryForm"));

    game->Open("SettingForm");
    game->WaitForm("SettingForm");
    game->Key("Escape");
    game->Step(2);
    EXPECT_TRUE(IsOpen("MemoryForm"));

    UIExtension::CloseUIForm(UIFormId::SettingForm);
    game->Step();
    game->Key("Escape");
    game->Step(2);
    EXPECT_FALSE(IsOpen("MemoryForm"));
}

TEST_F(MemoryFormTest, ClosingInTheMiddleOfATurnLeavesNothingBehindAndTheNextOpeningWorks) {
    Open();
    game->Click(Tab(2));
    game->Advance(0.2s);
    ASSERT_TRUE(Form().IsTurningPage());
    game->Key("Escape");
    game->Step(2);
    EXPECT_FALSE(IsOpen("MemoryForm"));
    EXPECT_EQ(Holder().ChildCount(), 0u);
    EXPECT_FALSE(UI3D().Object().IsActive());

    // Long after, no late end of the turn reaches the closed screen.
    game->Advance(kTurn);
    Open();
    // The pointer still rests on the second tab, which shows it.
    EXPECT_EQ(ChosenTabs(), "12");
    game->Hover("MemoryForm:btn_Return");
    EXPECT_EQ(ShownPage(), 1);
    EXPECT_EQ(ChosenTabs(), "1");
    EXPECT_TRUE(TabsEnabled());
    game->Click(Tab(3));
    game->Advance(kTurn);
    EXPECT_EQ(ShownPage(), 3);
    EXPECT_TRUE(TabsEnabled());

    // Leaving before the overlay of the titbits has come takes it away when it comes.
    game->Click(Tab(1));
    game->Advance(kTurn);
    const Vec2 titbits = Widgets::PointToReach(Tab(3));
    SimulatedInput::Press(titbits);
    game->Step();
    game->Key("Escape");
    SimulatedInput::Release(titbits);
    game->Step(3);
    EXPECT_FALSE(IsOpen("MemoryForm"));
    EXPECT_FALSE(IsOpen("LoadingUIForm"));
}

TEST_F(MemoryFormTest, AnOverlayThatAPageAskedForGoesWithTheScreenEvenBeforeItCame) {
    Open();
    Form().OpenLoading();
    game->Key("Escape");
    game->Step(3);
    EXPECT_FALSE(IsOpen("MemoryForm"));
    EXPECT_FALSE(IsOpen("LoadingUIForm"));
}

// As when a badge is clicked in the same moment as Escape leaves for the chapter list: the book asks for its overlay,
// and a whole screen covers it before the overlay comes.
TEST_F(MemoryFormTest, AnOverlayThatComesAfterAScreenCoveredThisOneGoesAllTheSame) {
    Open();
    UIExtension::OpenUIForm(UIFormId::SettingForm);
    Form().OpenLoading();
    Form().RequestLoadingClose();
    game->WaitForm("SettingForm");
    game->Advance(1s);
    EXPECT_FALSE(IsOpen("LoadingUIForm"));
}

TEST_F(MemoryFormTest, AScreenOpenedOnNoPageShowsTheFirstChosenPageAtOnce) {
    Open(UserDataArray{7, 2});
    game->Click(Tab(2));
    EXPECT_EQ(Holder().ChildCount(), 0u);
    game->WaitUntil([] { return !IsOpen("LoadingUIForm"); }, "the loading overlay to go");
    EXPECT_EQ(ShownPage(), 2);
    EXPECT_TRUE(TabsEnabled());
    game->Click(Tab(1));
    game->Advance(kTurn);
    EXPECT_EQ(ShownPage(), 1);
}

TEST_F(MemoryFormTest, ATagWithoutAPageLeavesThePageShown) {
    Open(UserDataArray{2, 1});
    for (const int tag : {0, 4, -1}) {
        SCOPED_TRACE(tag);
        Form().SetPageShow(static_cast<MemoryForm::PageTag>(tag));
        EXPECT_EQ(ShownPage(), 2);
    }
}

TEST_F(MemoryFormTest, TheCharacterOfTheMemoryBookIsKeptAcrossOpenings) {
    Open(UserDataArray{2, 4});
    Leave();
    Open();
    EXPECT_EQ(ShownPage(), 1);
    EXPECT_EQ(Form().OpenCharacterId(), 4);
}

// Mina's favor has grown in play since her spread was drawn, and the list of memories, slow to come, says that her
// first moment has been played. The tab's page turn shows her spread as it is held from its first frame, takes up the
// list once it comes, and lands on the book just as it showed it.
TEST_F(MemoryFormTest, ATurnToTheBookShowsItAsHeldFromItsFirstFrameAndAsTheListSaysOnceItComes) {
    Open(UserDataArray{2, 1});
    game->Click(Tab(1));
    game->Advance(kTurn);
    v1::CharacterFavor favor;
    favor.set_id(1);
    favor.set_favor(12);
    Model().userdata.emplace();
    Model().UpdateCharacterFavor(favor);
    const HeldReply list = server.Hold("list_memory");
    const auto spread = [](const SceneObject& screen) {
        const SceneObject& book = screen.Find("MemoryOfTVSeriesUI/Book");
        return fmt::format("level {}, first moment {}", book.Find<Label>("Page1/Left/FavorLv").Text(),
                           book.Find("Page2/Right/Moment_1/Normal/New").IsActive() ? "new" : "played");
    };

    game->Click(Tab(2));
    ASSERT_TRUE(Form().IsTurningPage());
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_EQ(spread(Holder().Child(0)), "level 2, first moment new") << frame;
        game->Step();
    }
    list.Release(Data(R"({"memories":[{"characterId":1,"moments":[{"index":1,"status":2}]}]})"));
    std::string last;
    while (Form().IsTurningPage()) {
        last = spread(Holder().Child(0));
        game->Step();
    }
    EXPECT_EQ(last, "level 2, first moment played");
    EXPECT_EQ(spread(Widgets::FindForm("MemoryForm")), last);
}

TEST_F(MemoryFormTest, TheCopyLiesOnTheScreenExactlyAtEverySize) {
    Open();
    int from = 1;
    for (const PixelSize size : kScreenSizes) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        Window::Get().SetWindowed(size);
        game->Step(2);
        const int to = from % 3 + 1;
        game->Click(Tab(to));
        ASSERT_EQ(Holder().ChildCount(), 1u);
        const SceneObject& copy = Holder().Child(0);
        const float distance = copy.Rect().WorldPosition().z - UI3D().Rect().WorldPosition().z;
        const Vec2 world = copy.Rect().Size() * copy.Rect().Scale().x;
        EXPECT_NEAR(UI3D().ViewSize(distance).x, world.x, 0.01f);
        EXPECT_NEAR(UI3D().ViewSize(distance).y, world.y, 0.01f);
        // The page underneath, seen through the other camera, falls on the pixels of the page itself.
        const std::string still = kRoots[std::max(from, to) - 1];
        const Box seen = UI3D().ScreenBox(copy.Find(still).Rect());
        const Box real = Widgets::ScreenBox(Widgets::Find(fmt::format("MemoryForm:{}", still)));
        EXPECT_NEAR(seen.min.x, real.min.x, 0.5f);
        EXPECT_NEAR(seen.min.y, real.min.y, 0.5f);
        EXPECT_NEAR(seen.max.x, real.max.x, 0.5f);
        EXPECT_NEAR(seen.max.y, real.max.y, 0.5f);
        game->Advance(kTurn);
        from = to;
    }
    Window::Get().SetWindowed(kScreenSizes[0]);
}

}  // namespace
}  // namespace reelpath
