/*
 * Turns the pages of a small book by drag, by flipper and automatically, and checks the spread,
 * the pages shown and the events reported. There are two records: the layout's onFlip handler is
 * read through Calls(), which empties as it is read, while subscribers and flipper callbacks added
 * in code write to one list, so their order can be compared. Turns take game time, so the clock is
 * advanced before a result is read. The curl tests go further and read page colours from a
 * screenshot taken while a turn stands halfway.
 */
#include "engine/input/Input.h"
#include "engine/input/SimulatedInput.h"
#include "engine/ui/BookView.h"
#include "engine/ui/Compositor.h"
#include "engine/ui/LayoutValue.h"
#include "engine/ui/PageFlipper.h"
#include "support/EngineTest.h"

namespace reelpath {
namespace {

// ShowBook has to run before book and flipper are used, as they start out null; both point into
// the shown form and must not be used once the book is destroyed.
class BookViewTest : public EngineTest {
protected:
    // Six pages: three spreads, each page with its number and a picture, so that a screenshot shows which is where.
    void ShowBook(const std::string& attributes = "") {
        std::string pages;
        // Odd pages lie on the left: spread s shows pages 2s - 1 and 2s.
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

    // Asks for each page by itself, so a turn under way, with both its spreads visible, gives four
    // names.
    std::vector<std::string> ShownPages() {
        std::vector<std::string> shown;
        for (int page = 1; page <= 6; ++page) {
            if (game.IsShown(fmt::format("TestForm:Book/Page{}", page))) shown.push_back(std::to_string(page));
        }
        return shown;
    }

    Box BookBox() { return Widgets::ScreenBox(Widgets::Find("TestForm:Book")); }

    // Presses near the outer edge of the page on that side (1 right, -1 left), `height` half heights above the middle,
    // and moves the pointer straight across to `reach` half widths from the spine, keeping it held.
    void HoldDrag(int side, float reach, float height = 0) {
        const Box box = BookBox();
        const float half = box.Size().x / 2;
        const Vec2 from(box.Center().x + side * half * 0.9f, box.Center().y + height * box.Size().y / 2);
        // The press gets a frame of its own before the pointer moves, and the two steps at the end
        // let the last move be handled. For HoldDrag(1, 0.4f) the pointer goes from 0.9 to 0.4
        // half widths in ten moves of 0.05.
        SimulatedInput::Press(from);
        for (int move = 1; move <= 10; ++move) {
            game.Step();
            SimulatedInput::Move(Lerp(from, Vec2(box.Center().x + reach * half, from.y), move / 10.f));
        }
        game.Step(2);
    }

    // Lets go where the pointer already is, so that the release adds no movement, then gives the
    // page a second to finish turning or to fall back.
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
    // Setting the spread from code reports nothing, neither to the layout's handler nor to the one
    // added in ShowBook.
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(BookViewTest, TheFlipperTurnsOnePageAndCallsBackAfterTheFlipEventAndRefusesWhatItCannotDo) {
    ShowBook();
    // A refused flip returns false and drops its callback; the texts given here would turn up in
    // events if one ran.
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
    // By the time the callback runs, the turn to spread 2 is finished and reported, so it can jump
    // on to 3; that jump adds no call.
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
    // Progress is (1 - reach) / 2 for a page turned from the right: 0.4 gives 0.3, short of the
    // middle, so letting go brings the page back.
    EXPECT_NEAR(book->TurnProgress(), 0.3f, 0.02f);
    Release();
    EXPECT_FALSE(book->IsTurning());
    EXPECT_EQ(book->CurrentSpread(), 1);
    EXPECT_THAT(ShownPages(), ElementsAre("1", "2"));
    EXPECT_THAT(Calls(), IsEmpty());

    // From the middle of page 2, 300 right of the spine, the drag ends 200 left of it; by the same
    // measure that is a progress of about 0.67.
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
    // Hiding drops the turn: the book stays on spread 1 and the first callback never runs, which
    // is why events holds a single "flipper done" further down.
    EXPECT_EQ(book->CurrentSpread(), 1);
    EXPECT_THAT(ShownPages(), ElementsAre("1", "2"));
    EXPECT_TRUE(flipper->FlipForward(Note("flipper done")));
    game.Advance(std::chrono::seconds(1));
    EXPECT_THAT(events, ElementsAre("flip 2", "flipper done"));

    events.clear();
    HoldDrag(1, 0.2f);
    Widgets::Find("TestForm:Book").Destroy();
    // The pointer is let go after the book it was dragging is gone. From here on only events and
    // Calls() are read, not the book or flipper pointers.
    SimulatedInput::Release(Input::Get().GetPointer().Position());
    game.Advance(std::chrono::seconds(1));
    EXPECT_THAT(events, IsEmpty());
    EXPECT_THAT(Calls(), ElementsAre("2"));
}

TEST_F(BookViewTest, AnAutomaticFlipperTurnsThroughToTheEnd) {
    // Five pages still make three spreads, the last with one page, so the flipper goes through 2
    // and 3 and stops.
    Show(R"(<BookView name="Book" size="600 400" onFlip="Number"><PageFlipper autoStart="true"/>
              <Image name="A"/><Image name="B"/><Image name="C"/><Image name="D"/><Image name="E"/></BookView>)");
    game.Advance(std::chrono::seconds(3));
    EXPECT_THAT(Calls(), ElementsAre("2", "3"));
}

// Pages of plain, clearly different colours, so that a picture tells which page shows where.
constexpr std::array<std::string_view, 6> kPageColors = {"#F0F0A0", "#F0A0A0", "#A0F0A0",
                                                         "#A0A0F0", "#F0A0F0", "#A0F0F0"};

// Fills whole pages with one colour and tells them apart by pixel. Its book has no flip handlers,
// so these tests judge by the picture, the progress and the hit test.
class BookCurlTest : public BookViewTest {
protected:
    void ShowColouredBook() {
        std::string pages;
        for (int page = 1; page <= 6; ++page) {
            pages += fmt::format(R"(<Image name="Page{}" color="{}"/>)", page, kPageColors[page - 1]);
        }
        Show(fmt::format(R"(<Image name="Desk" color="#6C322F" anchor="stretch"/>
                            <BookView name="Book" size="1200 760"><PageFlipper/>{}</BookView>)",
                         pages));
        book = &Find<BookView>("Book");
        flipper = &Find<PageFlipper>("Book");
    }

    // The page whose colour is nearest in hue; shades darken a colour but keep its hue.
    static int PageAt(const Bitmap& picture, Vec2 pixel) {
        const auto hue = [](Color color) {
            const Vec3 rgb(color.r, color.g, color.b);
            // Dividing by the strongest channel cancels shade: #F0A0A0 becomes (1, 0.67, 0.67),
            // and so does the same colour at half brightness. The small floor keeps black from
            // dividing by zero.
            return rgb / std::max({rgb.r, rgb.g, rgb.b, 1e-3f});
        };
        const Vec3 seen = hue(picture.At(pixel));
        int nearest = 0;
        // Nothing is rejected: even the desk's colour comes out as the page nearest to it, so
        // sample points have to lie on the book.
        for (int page = 1; page <= 6; ++page) {
            const Vec3 own = hue(ParseValue<Color>(kPageColors[page - 1]));
            if (!nearest ||
                glm::distance(seen, own) < glm::distance(seen, hue(ParseValue<Color>(kPageColors[nearest - 1])))) {
                nearest = page;
            }
        }
        return nearest;
    }

    // How far from the spine, on the turning side, the page beneath begins on a row of pixels.
    float FoldOn(const Bitmap& picture, int side, int below, float y) {
        const Box box = BookBox();
        // Walks outwards from the spine pixel by pixel. If the page beneath is not found, the
        // result is about the half width, which is why tests compare the fold with the half width
        // less 60.
        float reach = 0;
        while (reach < box.Size().x / 2 && PageAt(picture, {box.Center().x + side * reach, y}) != below) reach += 1;
        return reach;
    }

    static float Brightness(const Bitmap& picture, Vec2 pixel) {
        const Color color = picture.At(pixel);
        return color.r + color.g + color.b;
    }
};

// Halfway through a turn, by drag or by code, forward or back: the fold slants, the page's back shows the next page
// laid over the turning one, the page beneath shows where the turning page has left, with a shadow along the fold.
TEST_F(BookCurlTest, HalfwayThroughATurnThePageCurlsOverWithItsBackAndTheNextPageBeneath) {
    ShowColouredBook();
    const struct {
        const char* name;
        int spread;
        int side;  // of the turning page
        bool topCorner;
        std::function<void()> start;
        // Forward from spread s these are pages 2s, 2s + 1 and 2s + 2; back from it they are 2s -
        // 1, 2s - 2 and 2s - 3, so spread 2 gives 3, 2, 1.
        int turning, back, below;
    } cases[] = {
        {"dragged", 1, 1, false, [&] { HoldDrag(1, 0); }, 2, 3, 4},
        {"dragged-by-the-top", 2, 1, true, [&] { HoldDrag(1, 0, 0.8f); }, 4, 5, 6},
        {"flipped", 1, 1, false,
         [&] {
             flipper->FlipForward();
             game.Advance(std::chrono::milliseconds(300));
         },
         2, 3, 4},
        {"flipped-back", 2, -1, false,
         [&] {
             flipper->FlipBack();
             game.Advance(std::chrono::milliseconds(300));
         },
         3, 2, 1},
    };
    for (const auto& [name, spread, side, topCorner, start, turning, back, below] : cases) {
        // Each case sets its own start, so it does not matter which way the page fell when the
        // previous one was released at the middle.
        book->SetCurrentSpread(spread);
        game.Step();
        start();
        ASSERT_TRUE(book->IsTurning()) << name;
        ASSERT_NEAR(book->TurnProgress(), 0.5f, 0.02f) << name;
        const Bitmap picture = game.Screenshot();
        KeepScreenshot(picture, fmt::format("book-curl-{}", name));

        const Box box = BookBox();
        const float spine = box.Center().x;
        const float half = box.Size().x / 2;
        // Distances count from the spine towards the turning page, so the same samples serve turns
        // in both directions; a negative one reaches the page that stays.
        const auto at = [&](float fromSpine, float y) { return Vec2(spine + side * fromSpine, y); };
        const auto foldOn = [&](float y) { return FoldOn(picture, side, below, y); };
        // Screen y grows upwards. The corner that lifts is the top one only when the drag began
        // high; otherwise it is the bottom one.
        const float grabbedRow = topCorner ? box.max.y - 12 : box.min.y + 12;
        const float otherRow = topCorner ? box.min.y + 12 : box.max.y - 12;
        const float middleRow = box.Center().y;
        const float fold = foldOn(middleRow);
        EXPECT_LT(foldOn(grabbedRow) + 60, foldOn(otherRow)) << name;
        EXPECT_LT(fold, half - 60) << name;

        EXPECT_EQ(PageAt(picture, at(20, otherRow)), turning) << name;
        EXPECT_EQ(PageAt(picture, at(fold - 50, middleRow)), back) << name;
        EXPECT_EQ(PageAt(picture, at(half - 6, grabbedRow)), below) << name;
        EXPECT_LT(Brightness(picture, at(fold + 6, middleRow)), Brightness(picture, at(half - 6, middleRow)) - 0.1f)
            << name;
        // The page opposite stays as it was: page 1 for a forward turn from spread 1, page 4 for a
        // backward one from spread 2.
        EXPECT_EQ(PageAt(picture, at(-half / 2, middleRow)), spread * 2 - (side > 0 ? 1 : 0)) << name;

        Release();
        game.Advance(std::chrono::seconds(1));
    }
}

TEST_F(BookCurlTest, WithoutShadowThePageBeneathIsEvenlyLit) {
    ShowColouredBook();
    book->SetShadow(false);
    HoldDrag(1, 0);
    const Bitmap picture = game.Screenshot();
    const Box box = BookBox();
    const float y = box.Center().y;
    const float fold = FoldOn(picture, 1, 4, y);
    ASSERT_LT(fold, box.Size().x / 2 - 60);
    EXPECT_NEAR(Brightness(picture, {box.Center().x + fold + 6, y}), Brightness(picture, {box.max.x - 6, y}), 0.02f);
    Release();
}

// Where the turning page is laid over, the pointer reaches the back page and not the one beneath the fold.
TEST_F(BookCurlTest, ThePointerFindsWhatTheFoldShows) {
    ShowColouredBook();
    HoldDrag(1, 0);
    const Box box = BookBox();
    // 50 pixels from the fold towards the spine lies the turned-over part, with page 3 on top of
    // page 2; the outer bottom corner is already uncovered down to page 4.
    const Vec2 laidOver(box.Center().x + FoldOn(game.Screenshot(), 1, 4, box.Center().y) - 50, box.Center().y);
    const Vec2 revealed(box.max.x - 20, box.min.y + 20);
    EXPECT_EQ(Compositor::Get().HitTest(laidOver), &Widgets::Find("TestForm:Book/Page3"));
    EXPECT_EQ(Compositor::Get().HitTest(revealed), &Widgets::Find("TestForm:Book/Page4"));
    Release();
}

}  // namespace
}  // namespace reelpath
