// A player's way through the collection screen on the local server with the sample story, by real input only: roses
// earned in play and claimed as an achievement's reward, a titbit bought with them and played, the memory book turned
// by a bookmark and by a drag, a portrait previewed and a moment played.
#include "collection/MemoryForm.h"
#include "engine/ui/BookView.h"
#include "play/SamplePlay.h"
#include "support/Sample.h"

namespace reelpath {
namespace {

using namespace std::chrono_literals;

constexpr char kForm[] = "MemoryForm";
constexpr char kBook[] = "MemoryForm:MemoryOfTVSeriesUI/Book";
constexpr char kReplay[] = "PlayVideoForm";
// The first sticker: passing the piano's story reaches it, and it gives 20 roses.
constexpr char kKeyholder[] = "MemoryForm:AchievementUI/Body/Grid/1";
constexpr char kClaim[] = "MemoryForm:AchievementUI/Tips/Root/Bottom/btn_get";
constexpr char kTitbits[] = "MemoryForm:HighlightsUI";
// Mina's first titbit costs 10 roses from favor level 1, which the arrival gives her.
constexpr char kFireDrill[] = "MemoryForm:HighlightsUI/Scroll View/Viewport/Content/Card_1";
constexpr int kMina = 1;
constexpr int kKai = 4;

std::string Tab(std::string_view name) {
    return fmt::format("MemoryForm:Tabs/{}", name);
}
std::string Left(int spread) {
    return fmt::format("{}/Page{}/Left", kBook, 2 * spread - 1);
}
std::string Moment(int spread, int k) {
    return fmt::format("{}/Page{}/Right/Moment_{}", kBook, 2 * spread, k);
}
std::string Bookmark(int k) {
    return fmt::format("MemoryForm:MemoryOfTVSeriesUI/Btns/Btn_{}", k);
}

class CollectionJourney : public SamplePlay {
protected:
    CollectionJourney() {
        UseRealForm("AchievementReachForm");
        UseRealForm("FavorLevelUpForm");
    }
    void SetUp() override {
        SamplePlay::SetUp();
        SetLanguage(Language::English);
    }

    static bool IsOpen(std::string_view form) { return Widgets::TryFindForm(form) != nullptr; }
    static MemoryForm& Form() { return Widgets::FindForm(kForm).Require<MemoryForm>(); }
    static BookView& Book() { return Widgets::Find(kBook).Require<BookView>(); }

    // Until the page turn of the tab is over and nothing covers the screen.
    void ChooseTab(std::string_view tab, std::string_view page) {
        game->Click(Tab(tab));
        game->WaitUntil([&] { return game->IsShown(page) && !Form().IsTurningPage() && !IsOpen("LoadingUIForm"); },
                        page);
        game->Advance(1.5s);
    }
    void WaitForTheBook() {
        game->WaitUntil([] { return !Book().IsTurning(); }, "the page to settle");
        game->Step();
    }
    void CloseTheReplay() {
        game->Key("Escape");
        game->WaitUntil([] { return !IsOpen(kReplay); }, "the replay to close");
        game->Step();
    }
    int ServerRoses() {
        WebReqMgr::Instance()->GetUserData({});
        Settle();
        return Model().roseNum;
    }
};

TEST_F(CollectionJourney, RosesEarnedInPlayBuyATitbitAndTheMemoryBookTurnsAndPlays) {
    // The arrival, then the piano's first option: two stories passed, Mina at favor level 1, and the first
    // achievement reached.
    SkipToTheEnd();
    game->WaitClip("c1_ghost");
    game->SharedPlayer().Seek(7.8);
    game->WaitShown(kFirstOption);
    game->Click(kFirstOption);
    game->WaitClip("c1_list");
    game->WaitForm("AchievementReachForm");
    CloseThePopUps();
    EXPECT_EQ(ServerRoses(), 0);

    // From the clip to its story map, whose favor badge for Mina opens her page of the memory book.
    game->Key("Escape");
    game->WaitForm("StorylineForm");
    Settle();
    game->Step(2);
    game->Click("StorylineForm:Favorability/Slot1/Image");
    game->WaitForm(kForm);
    game->WaitShown(kBook);
    Settle();
    game->Step(2);
    EXPECT_EQ(Book().CurrentSpread(), 1);
    EXPECT_EQ(game->Text(Left(1) + "/NameUnderLine/Name"), "Mina");
    // Her second moment opened with the piano's story, after the menu had last asked for the memories.
    EXPECT_TRUE(game->IsShown(Moment(1, 2) + "/Normal/New"));

    // The achievements: the reached sticker waits with its red dot, and its claim brings the roses.
    ChooseTab("btn_Achievement", "MemoryForm:AchievementUI");
    EXPECT_TRUE(game->IsShown(fmt::format("{}/Finished/Finished/RedDot", kKeyholder)));
    KeepScreenshot(game->Screenshot(), "journey-achievements");
    game->Click(fmt::format("{}/Finished/Icon", kKeyholder));
    game->WaitShown(kClaim, 1s);
    game->Click(kClaim);
    game->WaitForm("RewardGetForm");
    EXPECT_EQ(game->Text("RewardGetForm:Num"), "20 roses");
    game->Key("Escape");
    game->Step(2);
    EXPECT_FALSE(IsOpen("RewardGetForm"));
    EXPECT_FALSE(game->IsShown(fmt::format("{}/Finished/Finished/RedDot", kKeyholder)));
    EXPECT_EQ(ServerRoses(), 20);

    // The titbits: Mina's first is for sale, bought in its dialog and then played, the server told first.
    ChooseTab("btn_Titbits", kTitbits);
    EXPECT_EQ(game->Text(fmt::format("{}/Token/Num", kTitbits)), "x20");
    game->Click(fmt::format("{}/UnLock", kFireDrill));
    game->WaitForm("TitbitsTipsForm");
    game->Step(2);
    game->Click(kTitbitsConfirm);
    game->WaitUntil([] { return !IsOpen("TitbitsTipsForm"); }, "the dialog to close");
    Settle();
    game->Step(2);
    EXPECT_TRUE(game->IsShown(fmt::format("{}/Normal/Root/New", kFireDrill)));
    EXPECT_EQ(game->Text(fmt::format("{}/Token/Num", kTitbits)), "x10");
    EXPECT_EQ(ServerRoses(), 10);
    KeepScreenshot(game->Screenshot(), "journey-titbits");
    game->Click(fmt::format("{}/Normal", kFireDrill));
    game->WaitClip("titbit_mina_drill");
    EXPECT_EQ(Model().GetCharacterTitbitsState(kMina, 101), v1::Titbit::UNLOCK_OPEN);
    CloseTheReplay();

    // The memory book again: a bookmark turns to Juno, a drag on to Kai.
    ChooseTab("btn_Memory", "MemoryForm:MemoryOfTVSeriesUI");
    game->Click(Bookmark(3));
    WaitForTheBook();
    EXPECT_EQ(Book().CurrentSpread(), 3);
    EXPECT_EQ(game->Text(Left(3) + "/NameUnderLine/Name"), "Juno");
    game->Drag(Moment(3, 3), {-520, 0});
    WaitForTheBook();
    EXPECT_EQ(Book().CurrentSpread(), kKai);
    EXPECT_EQ(game->Text(Left(kKai) + "/NameUnderLine/Name"), "Kai");
    EXPECT_TRUE(game->IsShown(Bookmark(kKai) + "/Select"));
    KeepScreenshot(game->Screenshot(), "journey-memory-book");

    // Kai's first portrait, whole, and his first moment, which the server hears of before it plays.
    game->Click(Left(kKai) + "/BtnPreview");
    game->WaitForm("PhotoPreviewForm");
    game->Step(2);
    game->Key("Escape");
    game->WaitUntil([] { return !IsOpen("PhotoPreviewForm"); }, "the preview to close");
    game->Click(Moment(kKai, 1) + "/Normal/Bg");
    game->WaitClip("moment_kai_eaten");
    EXPECT_TRUE(Model().IsMomentOpened(kKai, 1));
    CloseTheReplay();

    // The way back leaves the screen as it found the map.
    EXPECT_FALSE(game->IsShown(Moment(kKai, 1) + "/Normal/New"));
    game->Click("MemoryForm:btn_Return");
    game->Step(2);
    EXPECT_FALSE(IsOpen(kForm));
}

}  // namespace
}  // namespace reelpath
