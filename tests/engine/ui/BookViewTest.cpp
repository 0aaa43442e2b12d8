#include "engine/input/Input.h"
#include "engine/input/SimulatedInput.h"
#include "engine/ui/BookView.h"
#include "engine/ui/PageFlipper.h"
#include "support/EngineTest.h"

namespace reelpath {
namespace {

class BookViewTest : public EngineTest {
protected:
    // Six pages: three spreads, each page with its number and a picture, so that a screenshot shows which is where.
    void ShowBook(const std::string& attributes = "") {
        std::string pages;
        for (int page = 1; page <= 6; ++page) {
            pages += fmt::format(R"(
                <Image name="Page{0}" color="{1}">
                  <Label name="Number" text="Page {0}" anchor="top" pos="0 -90" size="400 90" fontSize="64" color="ink"/>
                  <Image name="Picture" sprite="Common/tape" pos="0 -40" size="300 86" rotation="{2}"/>
                  <Label name="Words" text="The lights of the old cinema came on one by one." wrap="true" pos="0 -220"
                         size="440 160" fontSize="34" color="brown"/>
                </Image>)",
                                 page, page % 2 ? "cream" : "#FFF6D8", page * 7 - 20);
        }
        Show(fmt::format(R"(<Image name="Desk" color="#6C322F" anchor="stretch"/>
                            <BookView name="Book" size="1200 760" onFlip="Number" {}><PageFlipper/>{}</BookView>)",
                         attributes, pages));
        book = &Find<BookView>("Book");
        flipper = &Find<PageFlipper>("Book");
        book->onFlip.Add([this](int spread) { events.push_back(fmt::format("flip {}", spread)); });
    }

    std::vector<std::string> ShownPages() {
        std::vector<std::string> shown;
        for (int page = 1; page <= 6; ++page) {
            if (game.IsShown(fmt::format("TestForm:Book/Page{}", page))) shown.push_back(std::to_string(page));
        }
        return shown;
    }

    Box BookBox() { return Widgets::ScreenBox(Widgets::Find("TestForm:Book")); }

    // Presses near the outer edge of the page on that side (1 right, -1 left) and moves the pointer to `reach` half
    // widths from the spine, keeping it held.
    void HoldDrag(int side, float reach) {
        const Box box = BookBox();
        const float half = box.Size().x / 2;
        const Vec2 from(box.Center().x + side * half * 0.9f, box.Center().y);
        SimulatedInput::Press(from);
        for (int move = 1; move <= 10; ++move) {
            game.Step();
            SimulatedInput::Move(Lerp(from, Vec2(box.Center().x + reach * half, from.y), move / 10.f));
        }
        game.Step(2);
    }

    void Release() {
        SimulatedInput::Release(Input::Get().GetPointer().Position());
        game.Advance(std::chrono::seconds(1));
    }

    std::function<void()> Note(std::string what) {
        return [this, what] { events.push_back(what); };
    }

    BookView* book = nullptr;
    PageFlipper* flipper = nullptr;
    std::vector<std::string> events;
};

TEST_F(BookViewTest, TheSpreadIsClampedAndShowsItsTwoPagesWithoutAFlipEvent) {
    ShowBook(R"(spread="2")");
    EXPECT_EQ(book->CurrentSpread(), 2);
    EXPECT_THAT(ShownPages(), ElementsAre("3", "4"));
    const struct {
        int set;
        int expected;
    } cases[] = {{3, 3}, {0, 1}, {9, 3}, {-4, 1}, {2, 2}};
    for (const auto& [set, expected] : cases) {
        book->SetCurrentSpread(set);
        game.Step();
        EXPECT_EQ(book->CurrentSpread(), expected) << set;
        EXPECT_THAT(ShownPages(), ElementsAre(std::to_string(2 * expected - 1), std::to_string(2 * expected))) << set;
    }
    EXPECT_EQ(book->SpreadCount(), 3);
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(BookViewTest, TheFlipperTurnsOnePageAndCallsBackAfterTheFlipEventAndRefusesWhatItCannotDo) {
    ShowBook();
    EXPECT_FALSE(flipper->FlipBack(Note("refused back at the start")));
    EXPECT_TRUE(flipper->FlipForward(Note("forward done")));
    EXPECT_FALSE(flipper->FlipForward(Note("refused while turning")));
    EXPECT_FALSE(flipper->FlipBack(Note("refused while turning")));
    EXPECT_THAT(ShownPages(), ElementsAre("1", "2", "3", "4"));
    game.Advance(std::chrono::seconds(1));
    EXPECT_THAT(events, ElementsAre("flip 2", "forward done"));
    EXPECT_THAT(ShownPages(), ElementsAre("3", "4"));

    events.clear();
    ASSERT_TRUE(flipper->FlipForward(Note("forward done")));
    game.Advance(std::chrono::seconds(1));
    EXPECT_FALSE(flipper->FlipForward(Note("refused at the end")));
    ASSERT_TRUE(flipper->FlipBack(Note("back done")));
    game.Advance(std::chrono::seconds(1));
    EXPECT_THAT(events, ElementsAre("flip 3", "forward done", "flip 2", "back done"));
    EXPECT_THAT(Calls(), ElementsAre("2", "3", "2"));
    EXPECT_EQ(book->CurrentSpread(), 2);
    EXPECT_THAT(ShownPages(), ElementsAre("3", "4"));
}

TEST_F(BookViewTest, AFlipCallbackMaySetTheSpreadAtOnce) {
    ShowBook();
    ASSERT_TRUE(flipper->FlipForward([this] { book->SetCurrentSpread(3); }));
    game.Advance(std::chrono::seconds(1));
    EXPECT_EQ(book->CurrentSpread(), 3);
    EXPECT_THAT(ShownPages(), ElementsAre("5", "6"));
    EXPECT_THAT(Calls(), ElementsAre("2"));
}

TEST_F(BookViewTest, ADragPastTheMiddleTurnsThePageAndAShortOneFallsBack) {
    ShowBook();
    HoldDrag(1, 0.4f);
    EXPECT_TRUE(book->IsTurning());
    EXPECT_NEAR(book->TurnProgress(), 0.3f, 0.02f);
    Release();
    EXPECT_FALSE(book->IsTurning());
    EXPECT_EQ(book->CurrentSpread(), 1);
    EXPECT_THAT(ShownPages(), ElementsAre("1", "2"));
    EXPECT_THAT(Calls(), IsEmpty());

    game.Drag("TestForm:Book/Page2", {-500, 0});
    game.Advance(std::chrono::seconds(1));
    EXPECT_EQ(book->CurrentSpread(), 2);
    EXPECT_THAT(ShownPages(), ElementsAre("3", "4"));
    EXPECT_THAT(Calls(), ElementsAre("2"));

    // Back again from the left page; and from the left page of the first spread nothing turns.
    game.Drag("TestForm:Book/Page3", {500, 0});
    game.Advance(std::chrono::seconds(1));
    HoldDrag(-1, 0.8f);
    EXPECT_FALSE(book->IsTurning());
    Release();
    EXPECT_EQ(book->CurrentSpread(), 1);
    EXPECT_THAT(Calls(), ElementsAre("1"));
}

TEST_F(BookViewTest, ABookThatIsNotInteractableIgnoresDragsButNotTheFlipper) {
    ShowBook(R"(interactable="false")");
    HoldDrag(1, -0.8f);
    EXPECT_FALSE(book->IsTurning());
    Release();
    EXPECT_EQ(book->CurrentSpread(), 1);
    EXPECT_TRUE(flipper->FlipForward());
    game.Advance(std::chrono::seconds(1));
    EXPECT_EQ(book->CurrentSpread(), 2);
}

TEST_F(BookViewTest, HidingOrDestroyingTheBookMidTurnLeavesNothingRunning) {
    ShowBook();
    ASSERT_TRUE(flipper->FlipForward(Note("flipper done")));
    game.Advance(std::chrono::milliseconds(200));
    Widgets::Find("TestForm:Book").Hide();
    game.Advance(std::chrono::seconds(1));
    Widgets::Find("TestForm:Book").Show();
    game.Step();
    EXPECT_FALSE(book->IsTurning());
    EXPECT_EQ(book->CurrentSpread(), 1);
    EXPECT_THAT(ShownPages(), ElementsAre("1", "2"));
    EXPECT_TRUE(flipper->FlipForward(Note("flipper done")));
    game.Advance(std::chrono::seconds(1));
    EXPECT_THAT(events, ElementsAre("flip 2", "flipper done"));

    events.clear();
    HoldDrag(1, 0.2f);
    Widgets::Find("TestForm:Book").Destroy();
    SimulatedInput::Release(Input::Get().GetPointer().Position());
    game.Advance(std::chrono::seconds(1));
    EXPECT_THAT(events, IsEmpty());
    EXPECT_THAT(Calls(), ElementsAre("2"));
}

TEST_F(BookViewTest, AnAutomaticFlipperTurnsThroughToTheEnd) {
    Show(R"(<BookView name="Book" size="600 400" onFlip="Number"><PageFlipper autoStart="true"/>
              <Image name="A"/><Image name="B"/><Image name="C"/><Image name="D"/><Image name="E"/></BookView>)");
    game.Advance(std::chrono::seconds(3));
    EXPECT_THAT(Calls(), ElementsAre("2", "3"));
}

// Pictures of a page held at a quarter, half and three quarters of its turn, to be looked at; the shadow on the
// page beneath the fold must be darker than that page's paper further off.
TEST_F(BookViewTest, APageCurlsWhileItTurns) {
    ShowBook();
    const struct {
        float reach;
        float progress;
        const char* name;
    } cases[] = {{0.5f, 0.25f, "quarter"}, {0.f, 0.5f, "half"}, {-0.5f, 0.75f, "three-quarters"}};
    for (const auto& [reach, progress, name] : cases) {
        HoldDrag(1, reach);
        ASSERT_NEAR(book->TurnProgress(), progress, 0.02f) << name;
        const Bitmap picture = game.Screenshot();
        const Box box = BookBox();
        const float half = box.Size().x / 2;
        const float fold = box.Center().x + half * (1 - progress);
        const auto at = [&](float x) { return picture.At(Vec2(x, box.Center().y + 355)); };
        EXPECT_LT(at(fold + 6).r, at(box.max.x - 4).r) << name;
        KeepScreenshot(picture, fmt::format("book-curl-{}", name));
        Release();
    }
}

}  // namespace
}  // namespace reelpath
