// The memory book against the local server with the sample story, by real clicks and drags: where it opens, the
// bookmarks and the page turns, the photo and its tags, the preview, the moments, and a cast of fewer than five.
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "collection/Covering.h"
#include "collection/MemoryBookRules.h"
#include "collection/MemoryForm.h"
#include "core/AssetUtility.h"
#include "engine/input/SimulatedInput.h"
#include "engine/system/Resources.h"
#include "engine/system/Window.h"
#include "engine/ui/BookView.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "net/WebReqMgr.h"
#include "support/LocalServerGame.h"

namespace reelpath {
namespace {

using namespace std::chrono_literals;

constexpr char kForm[] = "MemoryForm";
constexpr char kBook[] = "MemoryForm:MemoryOfTVSeriesUI/Book";
constexpr char kPreview[] = "PhotoPreviewForm";
constexpr char kReplay[] = "PlayVideoForm";
constexpr char kOpenMoment[] = "user/open_moment";
// The sample's cast in display order.
constexpr int kMina = 1;
constexpr int kTheo = 2;
constexpr int kJuno = 3;
constexpr int kKai = 4;

class MemoryBook : public LocalServerGame {
protected:
    void SetUp() override { options.engine.window.size = {1280, 720}; }

    // The sample's characters with some columns changed; a null change leaves the character out.
    void ChangeCharacters(const std::map<int, nlohmann::json>& changes) {
        std::string table;
        std::istringstream rows(ReadFile(Path(REELPATH_GAME_DIR) / AssetUtility::GetDataTableAsset("Character")));
        for (std::string line; std::getline(rows, line);) {
            if (line.empty()) continue;
            nlohmann::json row = nlohmann::json::parse(line);
            const auto change = changes.find(row.at("Id").get<int>());
            if (change != changes.end() && change->second.is_null()) continue;
            if (change != changes.end()) row.merge_patch(change->second);
            table += row.dump() + "\n";
        }
        WriteTable("Character", table);
    }

    // As the main menu does, the memories are fetched once signed in.
    void Enter() {
        StartSignedIn();
        WebReqMgr::Instance()->GetMomentListData();
        Settle();
    }

    void OpenBook(int characterId) {
        game->Open(kForm, UserDataArray{2, characterId});
        game->WaitShown(kBook);
        Settle();
        game->Step(2);
    }

    static std::string Page(int page) { return fmt::format("{}/Page{}", kBook, page); }
    static std::string Left(int spread) { return Page(2 * spread - 1) + "/Left"; }
    static std::string Right(int spread) { return Page(2 * spread) + "/Right"; }
    static std::string Bookmark(int k) { return fmt::format("MemoryForm:MemoryOfTVSeriesUI/Btns/Btn_{}", k); }
    static BookView& Book() { return Widgets::Find(kBook).Require<BookView>(); }
    static Vec2 Place(int bookmark) { return Widgets::Find(Bookmark(bookmark)).Rect().AnchoredPosition(); }
    std::string NameOn(int spread) const { return game->Text(Left(spread) + "/NameUnderLine/Name"); }
    static std::string SpriteOf(const std::string& widget) {
        const SpritePtr& sprite = Widgets::Find(widget).Require<Image>().GetSprite();
        return sprite ? sprite->Name() : "";
    }
    static std::string PhotoOn(int spread) { return SpriteOf(Left(spread) + "/Photo"); }
    static float PhotoAlphaOn(int spread) {
        return Widgets::Find(Left(spread) + "/Photo").Require<CanvasGroup>().Alpha();
    }
    // The tags that show their portrait, by number.
    static std::vector<int> SelectedTagsOn(int spread) {
        std::vector<int> selected;
        for (int k = 1; k <= 5; ++k) {
            if (SpriteOf(fmt::format("{}/HorLayout/Tag{}", Left(spread), k)) == "icon_tag_select")
                selected.push_back(k);
        }
        return selected;
    }
    void WaitForTheTurn() {
        game->WaitUntil([] { return !Book().IsTurning(); }, "the page to settle");
        game->Step();
    }
    // Until the page turn that the tab starts is over.
    void ChooseTab(std::string_view tab, std::string_view page) {
        game->Click(fmt::format("MemoryForm:**/{}", tab));
        game->WaitUntil(
            [&] { return game->IsShown(page) && !Widgets::FindForm(kForm).Require<MemoryForm>().IsTurningPage(); },
            page);
    }
    bool IsOpen(std::string_view form) const { return std::ranges::count(game->Forms(), form) > 0; }
    std::string MomentPath(int spread, int k) const { return fmt::format("{}/Moment_{}", Right(spread), k); }

    // What a spread shows a player, in the book on screen or in another: the name, the photo and its tag, and each
    // moment, locked ("L"), new ("N") or played ("P"), with its caption.
    static std::string Look(const SceneObject& book, int spread) {
        const auto sprite = [](const SceneObject& widget) {
            const SpritePtr& picture = widget.Require<Image>().GetSprite();
            return picture ? picture->Name() : "";
        };
        const SceneObject& left = book.Find(fmt::format("Page{}/Left", 2 * spread - 1));
        const SceneObject& right = book.Find(fmt::format("Page{}/Right", 2 * spread));
        std::string look =
            fmt::format("{} {}", left.Find<Label>("NameUnderLine/Name").Text(), sprite(left.Find("Photo")));
        for (int k = 1; k <= 5; ++k)
            look += sprite(left.Find(fmt::format("HorLayout/Tag{}", k))) == "icon_tag_select" ? "*" : ".";
        for (int k = 1; k <= 6; ++k) {
            const SceneObject& moment = right.Find(fmt::format("Moment_{}", k));
            const char state = moment.Find("Lock").IsActive() ? 'L' : moment.Find("Normal/New").IsActive() ? 'N' : 'P';
            look += fmt::format(" {}:{}", state, moment.Find<Label>("Normal/Desc").Text());
        }
        return look;
    }
    static std::string Look(int spread) { return Look(Widgets::Find(kBook), spread); }
    // Turns the page from spread `from` to spread `to`, by the bookmark or by a finger that drags the right page over,
    // and notes what the page that turns and the spread that it uncovers look like in each frame of the turn.
    void TurnWatching(int from, int to, bool drag, std::set<std::string>& turning, std::set<std::string>& uncovered) {
        const int next = from + (to > from ? 1 : -1);
        const auto note = [&] {
            if (!Book().IsTurning()) return;
            turning.insert(Look(from));
            uncovered.insert(Look(next));
        };
        if (drag) {
            constexpr int kMoves = 12;
            const Vec2 start = Widgets::PointToReach(MomentPath(from, 3));
            const Vec2 end = start - Vec2(520, 0);
            SimulatedInput::Press(start, SimulatedInput::Device::Finger);
            for (int move = 1; move <= kMoves; ++move) {
                game->Step();
                note();
                SimulatedInput::Move(Lerp(start, end, static_cast<float>(move) / kMoves));
            }
            SimulatedInput::Release(end, SimulatedInput::Device::Finger);
        } else {
            game->Click(Bookmark(to));
        }
        do {
            note();
            game->Step();
        } while (Book().IsTurning());
        game->Step();
    }
    // The first moment of each, played while the book is on another page: the spreads that were drawn before show it
    // as new until they are drawn again.
    void PlayFirstMomentsElsewhere(std::initializer_list<int> characters) {
        ChooseTab("btn_Achievement", "MemoryForm:AchievementUI");
        for (const int character : characters) {
            v1::OpenMomentReq request;
            request.set_character_id(character);
            request.set_index(1);
            WebReqMgr::Instance()->ReqOpenMoment(request, [] {});
        }
        Settle();
        ChooseTab("btn_Memory", kBook);
        Settle();
    }
};

TEST_F(MemoryBook, OpensAtTheCharacterAskedForWithItsBookmarkOut) {
    Enter();
    OpenBook(kKai);
    EXPECT_EQ(Book().CurrentSpread(), 4);
    EXPECT_THAT(Place(4), IsNear(-1, -149.6));
    EXPECT_THAT(Place(1), IsNear(-22.8, 274.5));
    EXPECT_THAT(Place(2), IsNear(-22.8, 142.5));
    EXPECT_THAT(Place(3), IsNear(-22.8, 8.7));
    EXPECT_THAT(Place(5), IsNear(-22.8, -308.9));
    EXPECT_TRUE(game->IsShown(Bookmark(4) + "/Select"));
    EXPECT_FALSE(game->IsShown(Bookmark(4) + "/Normal"));
    EXPECT_EQ(SpriteOf(Bookmark(4) + "/Select"), "kai_select");
    EXPECT_EQ(SpriteOf(Bookmark(2) + "/Normal"), "theo");
    EXPECT_FALSE(game->IsShown(Bookmark(2) + "/Select"));

    // Every spread is drawn for its own character.
    EXPECT_EQ(NameOn(4), "Kai");
    EXPECT_EQ(NameOn(1), "Mina");
    EXPECT_EQ(game->Text(Left(4) + "/Profession"), "Job: Market cook");
    EXPECT_EQ(game->Text(Left(4) + "/Relation"), "Bond: New Face");
    EXPECT_EQ(game->Text(Left(4) + "/FavorLv"), "1");
    EXPECT_EQ(game->Text(Left(4) + "/LvProgress/Progress"), "0/10");
    EXPECT_EQ(Widgets::Find(Left(4) + "/NameUnderLine/Name").Require<Label>().FontSize(), 40);
    EXPECT_EQ(PhotoOn(4), "kai_1");

    // Turned to another character, a tab away and back: the book opens again at the one asked for.
    game->Click(Bookmark(2));
    WaitForTheTurn();
    EXPECT_EQ(Book().CurrentSpread(), 2);
    ChooseTab("btn_Achievement", "MemoryForm:AchievementUI");
    ChooseTab("btn_Memory", kBook);
    Settle();
    EXPECT_EQ(Book().CurrentSpread(), 4);
    EXPECT_THAT(Place(4), IsNear(-1, -149.6));
}

TEST_F(MemoryBook, ABookmarkTurnsOnePageThenJumpsAndTheCarouselRunsThere) {
    ChangeCharacters({{kKai, {{"portraitunlock2", 1}}}});
    Enter();
    OpenBook(kMina);
    // Each flip event, with the name that it drew on its spread.
    std::vector<std::pair<int, std::string>> flips;
    const Subscription watch = Book().onFlip.Subscribe([&](int spread) { flips.emplace_back(spread, NameOn(spread)); });
    using Flips = std::vector<std::pair<int, std::string>>;

    game->Click(Bookmark(4));
    // The bookmarks move at once; one page turns.
    EXPECT_THAT(Place(4), IsNear(-1, -149.6));
    EXPECT_THAT(Place(1), IsNear(-22.8, 274.5));
    EXPECT_TRUE(Book().IsTurning());
    WaitForTheTurn();
    EXPECT_EQ(flips, (Flips{{2, "Theo"}}));
    EXPECT_EQ(Book().CurrentSpread(), 4);
    EXPECT_EQ(NameOn(4), "Kai");
    EXPECT_EQ(PhotoOn(4), "kai_1");
    EXPECT_EQ(SelectedTagsOn(4), std::vector<int>{1});

    // Kai has two portraits: after five seconds the photo fades out, changes and fades back in.
    game->Advance(5.3s);
    EXPECT_EQ(PhotoOn(4), "kai_1");
    EXPECT_LT(PhotoAlphaOn(4), 0.6f);
    game->Advance(0.4s);
    EXPECT_EQ(PhotoOn(4), "kai_2");
    EXPECT_EQ(SelectedTagsOn(4), std::vector<int>{2});
    game->Advance(0.5s);
    EXPECT_FLOAT_EQ(PhotoAlphaOn(4), 1);

    // Back by one: a single turn and no jump.
    game->Click(Bookmark(3));
    WaitForTheTurn();
    EXPECT_EQ(Book().CurrentSpread(), 3);
    EXPECT_EQ(flips, (Flips{{2, "Theo"}, {3, "Juno"}}));
    EXPECT_THAT(Place(3), IsNear(-1, -18.6));
    // A click on the bookmark of the spread in view does nothing.
    game->Click(Bookmark(3));
    game->Step(3);
    EXPECT_FALSE(Book().IsTurning());
}

// Whether a page is dragged or a bookmark turns it, the page that turns keeps showing the character that it leaves,
// and the spread that it uncovers shows the character turned to, as the book will show him once it lies still: from
// the first frame of the turn, with nothing stale and no jump at its end. A bookmark further away than the next
// character still turns only one page.
TEST_F(MemoryBook, ATurnUncoversTheCharacterTurnedToAsHeIsNowFromItsFirstFrame) {
    Enter();
    OpenBook(kMina);
    PlayFirstMomentsElsewhere({kTheo, kJuno});
    struct Step {
        const char* how;
        int from;  // spreads
        int to;
        bool drag;
    };
    for (const auto& [how, from, to, drag] : std::initializer_list<Step>{{"Mina to Theo, dragged", 1, 2, true},
                                                                         {"Theo to Kai, by bookmark", 2, 4, false},
                                                                         {"Kai to Mina, by bookmark", 4, 1, false},
                                                                         {"Mina to Juno, by bookmark", 1, 3, false}}) {
        SCOPED_TRACE(how);
        const std::string leaving = Look(from);
        std::set<std::string> turning;
        std::set<std::string> uncovered;
        TurnWatching(from, to, drag, turning, uncovered);
        ASSERT_EQ(Book().CurrentSpread(), to);
        EXPECT_THAT(turning, ElementsAre(leaving));
        EXPECT_THAT(uncovered, ElementsAre(Look(to)));
    }
    // The moments played elsewhere are shown as played.
    EXPECT_THAT(Look(3), HasSubstr("P:Indoor Voice"));
    game->Click(Bookmark(2));
    WaitForTheTurn();
    EXPECT_THAT(Look(2), HasSubstr("P:One Screw Over"));
}

TEST_F(MemoryBook, DraggingAPageTurnsToTheNextCharacterWithoutTheCarousel) {
    ChangeCharacters({{kTheo, {{"portraitunlock2", 1}}}});
    Enter();
    OpenBook(kMina);
    game->Drag(MomentPath(1, 3), {-520, 0});
    WaitForTheTurn();
    EXPECT_EQ(Book().CurrentSpread(), 2);
    EXPECT_EQ(NameOn(2), "Theo");
    EXPECT_THAT(Place(2), IsNear(-1, 115.3));
    EXPECT_TRUE(game->IsShown(Bookmark(2) + "/Select"));
    // Theo has two portraits, but a dragged page does not start the carousel.
    game->Advance(6s);
    EXPECT_EQ(PhotoOn(2), "theo_1");

    // Let go short of halfway, the page falls back; a bookmark clicked meanwhile cannot turn the book, and the
    // bookmarks stay with the spread in view.
    game->Drag(MomentPath(2, 4), {-300, 0});
    ASSERT_TRUE(Book().IsTurning());
    game->Click(Bookmark(4));
    WaitForTheTurn();
    EXPECT_EQ(Book().CurrentSpread(), 2);
    EXPECT_THAT(Place(2), IsNear(-1, 115.3));
    EXPECT_THAT(Place(4), IsNear(-22.8, -178.8));
}

// Kai has no portrait at level 1, so nothing is cycled for him; the jump still draws him on his own spread.
TEST_F(MemoryBook, AJumpToACharacterWithoutPortraitsDrawsOnHisOwnSpread) {
    ChangeCharacters({{kKai, {{"portraitunlock1", 3}}}});
    Enter();
    OpenBook(kMina);
    game->Click(Bookmark(4));
    WaitForTheTurn();
    EXPECT_EQ(Book().CurrentSpread(), 4);
    EXPECT_EQ(NameOn(4), "Kai");
    EXPECT_EQ(NameOn(2), "Theo");
    EXPECT_TRUE(game->IsShown(Left(4) + "/HorLayout/Tag1/Lock"));
    game->Toasts();
    game->Click(Left(4) + "/BtnPreview");
    game->Step(2);
    EXPECT_EQ(game->Toasts(), std::vector<std::string>{"Unlocks at favor level 3"});
    EXPECT_FALSE(IsOpen(kPreview));
}

TEST_F(MemoryBook, TheTagsPickAPortraitAndALockedOneSaysWhenItOpens) {
    ChangeCharacters({{kKai, {{"portraitunlock2", 1}, {"portraitunlock4", 3}}}});
    Enter();
    OpenBook(kKai);
    game->Toasts();
    game->Click(Left(4) + "/HorLayout/Tag4");
    EXPECT_EQ(game->Toasts(), std::vector<std::string>{"Unlocks at favor level 3"});
    EXPECT_EQ(PhotoOn(4), "kai_1");
    EXPECT_EQ(SelectedTagsOn(4), std::vector<int>{1});

    game->Click(Left(4) + "/HorLayout/Tag2");
    EXPECT_EQ(PhotoOn(4), "kai_2");
    EXPECT_EQ(SelectedTagsOn(4), std::vector<int>{2});
    EXPECT_TRUE(game->Toasts().empty());
    // The carousel starts again from the picked portrait.
    game->Advance(5.7s);
    EXPECT_EQ(PhotoOn(4), "kai_1");
}

// Portraits 1 and 3 unlocked, 2 not: the photo goes 1, 3, 1, each after six seconds.
TEST_F(MemoryBook, TheCarouselSkipsPortraitsThatAreLocked) {
    ChangeCharacters({{kKai, {{"portraitunlock2", 4}, {"portraitunlock3", 1}}}});
    Enter();
    OpenBook(kKai);
    // The screen's opening stops the carousel that the page started; picking a portrait starts it again.
    game->Click(Left(4) + "/HorLayout/Tag1");
    std::vector<std::string> shown{PhotoOn(4)};
    for (int turn = 0; turn < 2; ++turn) {
        game->Advance(6s);
        shown.push_back(PhotoOn(4));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"kai_1", "kai_3", "kai_1"}));

    // With one portrait there is nothing to cycle.
    game->Click(Bookmark(1));
    WaitForTheTurn();
    game->Advance(12s);
    EXPECT_EQ(PhotoOn(1), "mina_1");
    EXPECT_FLOAT_EQ(PhotoAlphaOn(1), 1);
}

TEST_F(MemoryBook, ThePhotoOpensTheWidePortraitAndStopsTheCarousel) {
    ChangeCharacters({{kKai, {{"portraitunlock2", 1}}}});
    Enter();
    OpenBook(kKai);
    game->Click(Left(4) + "/HorLayout/Tag1");
    game->Advance(4s);
    game->Click(Left(4) + "/BtnPreview");
    game->WaitForm(kPreview);
    const SpritePtr wide = Resources::Get().LoadSprite("Portrait/kai_1_wide");
    ASSERT_TRUE(wide);
    EXPECT_EQ(Widgets::Find("PhotoPreviewForm:**/Bg").Require<RawImage>().GetTexture(), wide->GetTexture());
    Settle();
    EXPECT_EQ(log.Take(R"("eventName":"album_click")"), 1);
    // While the preview is open the photo stays.
    game->Advance(8s);
    EXPECT_EQ(PhotoOn(4), "kai_1");
    EXPECT_FLOAT_EQ(PhotoAlphaOn(4), 1);
}

// The frame restarts the carousel when it sees the preview close.
TEST_F(MemoryBook, ThePreviewsCloseStartsTheCarouselAgain) {
    ChangeCharacters({{kKai, {{"portraitunlock2", 1}}}});
    Enter();
    OpenBook(kKai);
    game->Click(Left(4) + "/BtnPreview");
    game->WaitForm(kPreview);
    game->Advance(6s);
    game->Key("Escape");
    game->WaitUntil([&] { return !IsOpen(kPreview); }, "the preview to close");
    EXPECT_EQ(PhotoOn(4), "kai_1");
    game->Advance(5.7s);
    EXPECT_EQ(PhotoOn(4), "kai_2");
}

TEST_F(MemoryBook, ANewMomentIsAnnouncedBeforeItPlaysAndAPlayedOnePlaysAtOnce) {
    Enter();
    OpenBook(kMina);
    const std::string first = MomentPath(1, 1);
    EXPECT_TRUE(game->IsShown(first + "/Normal/New"));
    EXPECT_FALSE(game->IsShown(first + "/Lock"));
    EXPECT_EQ(game->Text(first + "/Normal/Desc"), "A List of Lists");
    EXPECT_TRUE(game->IsShown(MomentPath(1, 2) + "/Lock"));
    EXPECT_FALSE(game->IsShown(MomentPath(1, 2) + "/Normal"));
    EXPECT_EQ(game->Text(Right(1) + "/Progress/Precent/Text_Progress"), "1");
    EXPECT_EQ(game->Text(Right(1) + "/Progress/Precent/Text_Total"), "6");
    EXPECT_EQ(SpriteOf(Right(1) + "/MomentCompleteState/State_1"), "moment_done");
    EXPECT_EQ(SpriteOf(Right(1) + "/MomentCompleteState/State_2"), "moment_undone");

    log.Take(kOpenMoment);
    game->Click(first + "/Normal/Bg");
    game->WaitClip("moment_mina_lists");
    EXPECT_EQ(game->Forms().back(), kReplay);
    EXPECT_EQ(log.Take(kOpenMoment), 1);
    EXPECT_TRUE(Model().IsMomentOpened(kMina, 1));
    EXPECT_FALSE(Widgets::Find(first + "/Normal/New").IsActive());
    game->Key("Escape");
    game->WaitUntil([&] { return !IsOpen(kReplay); }, "the replay to close");

    // Drawn again from the server's list, the moment is played and plays without asking.
    game->Key("Escape");
    game->Step(2);
    EXPECT_FALSE(IsOpen(kForm));
    OpenBook(kMina);
    EXPECT_TRUE(game->IsShown(first + "/Normal"));
    EXPECT_FALSE(game->IsShown(first + "/Normal/New"));
    game->Click(first + "/Normal/Bg");
    game->WaitClip("moment_mina_lists");
    EXPECT_EQ(log.Take(kOpenMoment), 0);
}

// The memories held say that Mina's second moment is open, the server that it is not: its refusal is toasted, no
// replay opens, and the book goes on working. A turn away and back draws her spread from what is held.
TEST_F(MemoryBook, AMomentThatTheServerRefusesDoesNotPlay) {
    Enter();
    OpenBook(kMina);
    PlayerDataModel::Records<v1::memory> memories;
    v1::memory& mina = *memories.Add();
    mina.set_character_id(kMina);
    v1::Moment& second = *mina.add_moments();
    second.set_index(2);
    second.set_status(v1::Moment::UNLOCK);
    Model().GetMemoryData(memories);
    game->Click(Bookmark(2));
    WaitForTheTurn();
    game->Click(Bookmark(1));
    WaitForTheTurn();
    const std::string moment = MomentPath(1, 2);
    ASSERT_TRUE(game->IsShown(moment + "/Normal/New"));
    game->Toasts();
    game->Click(moment + "/Normal/Bg");
    Settle();
    game->Step(2);
    EXPECT_EQ(game->Toasts(), std::vector<std::string>{"This moment is still locked"});
    EXPECT_FALSE(IsOpen(kReplay));
    EXPECT_TRUE(game->IsShown(moment + "/Normal/New"));

    game->Click(Bookmark(2));
    WaitForTheTurn();
    EXPECT_EQ(Book().CurrentSpread(), 2);
}

// The book comes back at Kai while the list that would draw him cannot be fetched: his tags still act on his own
// spread, not on the one shown last.
TEST_F(MemoryBook, AFailedListLeavesTheTagsOnTheSpreadInView) {
    ChangeCharacters({{kKai, {{"portraitunlock2", 1}}}, {kTheo, {{"portraitunlock2", 1}}}});
    Enter();
    OpenBook(kKai);
    game->Click(Bookmark(2));
    WaitForTheTurn();
    ASSERT_EQ(Book().CurrentSpread(), 2);
    ChooseTab("btn_Achievement", "MemoryForm:AchievementUI");
    Settle();
    localServer->Kill();
    ChooseTab("btn_Memory", kBook);
    Settle();
    game->Step(2);
    EXPECT_EQ(log.Take("Failed to connect"), 1);
    ASSERT_EQ(Book().CurrentSpread(), 4);

    game->Click(Left(4) + "/HorLayout/Tag2");
    EXPECT_EQ(PhotoOn(4), "kai_2");
    EXPECT_EQ(SelectedTagsOn(4), std::vector<int>{2});
    EXPECT_EQ(PhotoOn(2), "theo_1");
    game->Advance(6s);
    EXPECT_EQ(PhotoOn(4), "kai_1");
    EXPECT_EQ(PhotoOn(2), "theo_1");
}

TEST_F(MemoryBook, LeavingInTheMiddleOfATurnOpensAgainInWorkingOrder) {
    Enter();
    OpenBook(kMina);
    game->Click(Bookmark(3));
    game->Step(10);
    ASSERT_TRUE(Book().IsTurning());
    game->Key("Escape");
    game->Step(2);
    EXPECT_FALSE(IsOpen(kForm));

    OpenBook(kTheo);
    EXPECT_EQ(Book().CurrentSpread(), 2);
    EXPECT_FALSE(Book().IsTurning());
    EXPECT_THAT(Place(2), IsNear(-1, 115.3));
    EXPECT_EQ(NameOn(2), "Theo");
    game->Click(Bookmark(1));
    WaitForTheTurn();
    EXPECT_EQ(Book().CurrentSpread(), 1);
    EXPECT_THAT(Place(1), IsNear(0, 261.2));
}

TEST_F(MemoryBook, ACastOfThreeHasThreeSpreadsAndThreeBookmarks) {
    ChangeCharacters({{4, nullptr}, {5, nullptr}});
    Enter();
    // A character outside the cast opens the first spread.
    OpenBook(5);
    EXPECT_EQ(Book().SpreadCount(), 3);
    EXPECT_EQ(Book().CurrentSpread(), 1);
    EXPECT_TRUE(game->IsShown(Bookmark(3)));
    EXPECT_FALSE(game->IsShown(Bookmark(4)));
    EXPECT_FALSE(game->IsShown(Bookmark(5)));
    game->Click(Bookmark(3));
    WaitForTheTurn();
    EXPECT_EQ(Book().CurrentSpread(), 3);
    EXPECT_EQ(NameOn(3), "Juno");
    // The last spread turns no further.
    game->Drag(MomentPath(3, 3), {-520, 0});
    WaitForTheTurn();
    EXPECT_EQ(Book().CurrentSpread(), 3);
}

// In every language and at every size, Juno's spread with a moment played and the other five new, and Kai's with the
// bookmark out, and a page in mid-curl: each label fits its box, nothing is drawn over its words, and the pictures
// are left for a person to look at.
class MemoryBookLooks : public MemoryBook, public testing::WithParamInterface<Language> {
protected:
    void ExpectFinished(const std::string& look) {
        // Once the screen has settled at each size.
        ExpectLabelsFit(kForm, look, [&] {
            for (const std::string& cover : CoveredLabels(Widgets::FindForm(kForm)))
                ADD_FAILURE() << look << ": " << cover;
        });
    }
};

TEST_P(MemoryBookLooks, TheSpreadsAndATurningPageLookFinished) {
    SaveLanguage(GetParam());
    nlohmann::json juno = {{"portraitunlock2", 1}, {"portraitunlock3", 1}};
    for (int k = 1; k <= 6; ++k) juno[fmt::format("unlock{}", k)] = 0;
    ChangeCharacters({{3, juno}});
    Enter();
    const std::string language(LanguageName(GetParam()));
    OpenBook(3);
    game->Click(MomentPath(3, 1) + "/Normal/Bg");
    game->WaitClip("moment_juno_whisper");
    game->Key("Escape");
    game->WaitUntil([&] { return !IsOpen(kReplay); }, "the replay to close");
    game->Key("Escape");
    game->Step(2);
    OpenBook(3);
    for (int k = 2; k <= 6; ++k) ASSERT_TRUE(game->IsShown(MomentPath(3, k) + "/Normal/New")) << k;
    ExpectFinished("MemoryBook-juno-" + language);
    game->Click(Bookmark(4));
    WaitForTheTurn();
    ExpectFinished("MemoryBook-kai-" + language);

    game->Click(Bookmark(5));
    game->Advance(0.3s);
    ASSERT_TRUE(Book().IsTurning());
    KeepScreenshot(game->Screenshot(), "MemoryBook-turning-" + language);
}

INSTANTIATE_TEST_SUITE_P(Languages, MemoryBookLooks, testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(LanguageName(info.param)); });

TEST(MemoryBookRules, BookmarkPlaces) {
    EXPECT_THAT(*BookmarkPosition(1, 1), IsNear(0, 261.2));
    EXPECT_THAT(*BookmarkPosition(4, 1), IsNear(-19.70026, -163.8));
    EXPECT_FLOAT_EQ(BookmarkPosition(4, 1)->x, -19.70026f);
    EXPECT_THAT(*BookmarkPosition(2, 2), IsNear(-1, 115.3));
    EXPECT_THAT(*BookmarkPosition(3, 5), IsNear(-22.8, 8.7));
    EXPECT_THAT(*BookmarkPosition(5, 4), IsNear(-22.8, -308.9));
    EXPECT_THAT(*BookmarkPosition(4, 5), IsNear(-22.8, -125.9));
    EXPECT_THAT(*BookmarkPosition(5, 5), IsNear(-3.5, -282.9));
    for (const auto& [bookmark, selected] : {std::pair{0, 1}, {6, 1}, {1, 0}, {1, 6}, {-1, -1}}) {
        EXPECT_FALSE(BookmarkPosition(bookmark, selected)) << bookmark << " " << selected;
    }
}

TEST(MemoryBookRules, TheNextPortraitSkipsTheLockedOnesAndWrapsAround) {
    struct Case {
        std::vector<int> unlocked;
        int current;
        int next;
    };
    for (const Case& c : std::initializer_list<Case>{{{1, 2, 3}, 1, 2},
                                                     {{1, 2, 3}, 3, 1},
                                                     {{1, 3, 4}, 1, 3},
                                                     {{1, 3, 4}, 2, 3},
                                                     {{2, 5}, 5, 2},
                                                     {{2, 5}, 9, 2},
                                                     {{4}, 4, 4},
                                                     {{}, 1, 0}}) {
        EXPECT_EQ(NextPortrait(c.unlocked, c.current), c.next) << testing::PrintToString(c.unlocked) << c.current;
    }
}

TEST(MemoryBookRules, AMomentIsNewUntilPlayedAndLockedOnlyWhileTheServerKeepsIt) {
    EXPECT_EQ(MomentLookOf(0, false, false), MomentLook::New);
    EXPECT_EQ(MomentLookOf(102, false, false), MomentLook::Locked);
    EXPECT_EQ(MomentLookOf(102, true, false), MomentLook::New);
    EXPECT_EQ(MomentLookOf(0, false, true), MomentLook::Played);
    EXPECT_EQ(MomentLookOf(102, false, true), MomentLook::Played);
}

TEST(MemoryBookRules, NumbersInNamesAndPlacesInTheCast) {
    EXPECT_EQ(NumberAfter("Tag3", "Tag"), 3);
    EXPECT_EQ(NumberAfter("Moment_6", "Moment_"), 6);
    EXPECT_EQ(NumberAfter("Tag", "Tag"), 0);
    EXPECT_EQ(NumberAfter("TagX", "Tag"), 0);
    EXPECT_EQ(NumberAfter("Other", "Tag"), 0);
    std::vector<DRCharacter> rows(3);
    for (int k = 0; k < 3; ++k) rows[k].Id = 7 + k;
    const std::vector<const DRCharacter*> cast{&rows[0], &rows[1], &rows[2]};
    EXPECT_EQ(CharacterIndex(cast, 9), 2);
    EXPECT_EQ(CharacterIndex(cast, 4), 0);
    EXPECT_EQ(CharacterIndex({}, 4), 0);
}

}  // namespace
}  // namespace reelpath
