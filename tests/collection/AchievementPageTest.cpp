// The achievements page of the collection screen: its stickers and progress, the panel of one achievement, and the
// claim of its roses, by real clicks against the local server and against a server that a test scripts.
#include <nlohmann/json.hpp>

#include "collection/AchievementRules.h"
#include "core/AssetUtility.h"
#include "core/DataTableExtension.h"
#include "core/content/CollectionRows.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "support/LocalServerGame.h"

namespace reelpath {
namespace {

using namespace std::chrono_literals;
using testing::IsEmpty;
using testing::SizeIs;

// Widget addresses: the form's name before the colon, the path inside it after. The longer ones
// spell out their parents, so a widget renamed in the layout has to be changed in each of them.
constexpr char kMemory[] = "MemoryForm";
constexpr char kPage[] = "MemoryForm:AchievementUI";
constexpr char kTips[] = "MemoryForm:AchievementUI/Tips";
constexpr char kBottom[] = "MemoryForm:AchievementUI/Tips/Root/Bottom";
// The request under which the scripted server answers, holds and counts the claims.
constexpr char kClaim[] = "get_achievement_reward";
// Passing the sample's second story reaches it; it gives 20 roses.
constexpr int kKeyholder = 1;
constexpr int kKeyholderRoses = 20;

// Cell(3) gives "MemoryForm:AchievementUI/Body/Grid/3", and Cell(3, "Normal/Icon") adds
// "/Normal/Icon". The grid's children are named by number, and the tests use the achievement's id
// as that number.
std::string Cell(int id, std::string_view part = "") {
    return fmt::format("{}/Body/Grid/{}{}{}", kPage, id, part.empty() ? "" : "/", part);
}
std::string Bottom(std::string_view part) {
    return fmt::format("{}/{}", kBottom, part);
}

// What a player sees of the page: the stickers, the count and the panel.
class AchievementPageTest {
protected:
    // Protected, as this class is only mixed into fixtures: code outside cannot delete one through
    // this base.
    virtual ~AchievementPageTest() = default;
    // The game belongs to the fixture's other base, so the helpers ask for it at each call instead
    // of keeping a reference of their own.
    virtual Driver& Game() = 0;

    bool Shown(std::string_view widget) { return Game().IsShown(widget); }

    // Waits for the first sticker but not for the server's reply. A test that has changed what the
    // server would answer calls Settle afterwards, before it reads the page.
    void OpenPage() {
        Game().Open(kMemory);
        Game().WaitForm(kMemory);
        Game().WaitShown(Cell(1), 2s);
    }
    // A click on the sticker's picture, which lies within the part that takes the pointer whatever the name's width.
    void ClickCell(int id) {
        // The two looks are separate parts, each with its own picture, and only the one on show
        // can be clicked.
        Game().Click(Cell(id, Shown(Cell(id, "Normal")) ? "Normal/Icon" : "Finished/Icon"));
        Game().WaitShown(kTips, 1s);
    }
    void CloseTips() {
        Game().Click(fmt::format("{}/Root/BtnClose", kTips));
        Game().Step();
    }

    // The defaulted comparison lets a test check all three flags at once, so a sticker that shows
    // both looks, or neither, fails too.
    struct CellLook {
        bool normal;
        bool finished;
        bool redDot;
        bool operator==(const CellLook&) const = default;
    };
    // The red dot lies inside the Finished part, so it can show only along with it.
    CellLook LookOf(int id) {
        return {Shown(Cell(id, "Normal")), Shown(Cell(id, "Finished")), Shown(Cell(id, "Finished/Finished/RedDot"))};
    }
    static constexpr CellLook kUnreached{true, false, false};
    // Reached, with the roses still to be claimed: this is the one state with the red dot.
    static constexpr CellLook kWaiting{false, true, true};
    static constexpr CellLook kClaimed{false, true, false};

    // Which of the three buttons shows.
    std::string Offered() {
        // The names are joined, so two buttons showing together give "btn_getbtn_received" and
        // none gives an empty string; neither equals an expected single name.
        std::string shown;
        for (const char* button : {"btn_get", "btn_not_achieved", "btn_received"})
            if (Shown(Bottom(button))) shown += button;
        return shown;
    }
    // Separate from Offered, because the claim button stays on show while it refuses clicks after
    // a claim was sent.
    static bool ClaimTakesClicks() { return Widgets::Find(Bottom("btn_get")).Require<Button>().IsInteractable(); }
    static float PulseAlpha() { return Widgets::Find(Bottom("RewardTips")).Require<Label>().GetColor().a; }
    // The marker keeps a hidden block apart from one that shows with an empty text.
    std::string Rate() {
        return Shown(fmt::format("{}/Root/Middle", kTips)) ? Game().Text(fmt::format("{}/Root/Middle/RateText", kTips))
                                                           : "(hidden)";
    }
    std::string Count() {
        return Game().Text(fmt::format("{}/Body/Progress/Count/Reached", kPage)) + "/" +
               Game().Text(fmt::format("{}/Body/Progress/Count/Total", kPage));
    }
};

// Achievements are earned here by the same requests that play sends, and the local server decides
// what has been reached. The fixture below scripts the replies instead, for states and failures
// that play does not easily bring about.
class AchievementsOnTheLocalServer : public LocalServerGame, public AchievementPageTest {
protected:
    AchievementsOnTheLocalServer() { UseBareForm("AchievementReachForm"); }
    void SetUp() override {
        StartSignedIn();
        // The texts that the tests compare are the English ones.
        SetLanguage(Language::English);
    }
    Driver& Game() override { return *game; }

    // Enters the story as the play screen would, and passes its drama with that option.
    void Pass(int storyId, int dramaId, int option = 0) {
        WebReqMgr& client = *WebReqMgr::Instance();
        const DRStory& story = *FindRow<DRStory>(storyId);
        // A story cannot be entered while its chapter is locked. Settling here lets the unlock
        // take effect before the story itself is asked for.
        if (!Model().IsChapterUnlock(story.chapter)) {
            v1::UnlockChapterReq unlock;
            unlock.set_chapter_id(story.chapter);
            client.ReqUnlockChapter(unlock, [](int) {});
            Settle();
        }
        // A story is entered by one of two requests, and the model tells which one applies. Either
        // has to be answered before the pass is sent.
        if (Model().IsReqChoose(storyId)) {
            v1::ChooseStoryReq enter;
            enter.set_story_id(storyId);
            client.ReqChooseStory(enter, [](int) {});
        } else {
            v1::StartStoryReq enter;
            enter.set_story_id(storyId);
            client.ReqStartStory(enter, [](int) {});
        }
        Settle();
        v1::PassStoryReq pass;
        pass.set_story_id(storyId);
        v1::PassDrama& drama = *pass.add_item();
        drama.set_drama_id(dramaId);
        // 0 stands for a drama without a choice and leaves the field unset: Pass(101, 1011) sends
        // no option, Pass(102, 1021, 1) sends option 1.
        if (option > 0) drama.set_opt_id(option);
        client.ReqPassStory(pass, [](int) {});
        Settle();
        // A refused request would show as a toast. The assertion leaves only this helper, so
        // callers wrap it in ASSERT_NO_FATAL_FAILURE to end the test as well.
        ASSERT_THAT(game->Toasts(), IsEmpty()) << "passing " << storyId;
        // The pop-up of a reached achievement has had its time.
        if (UIExtension::HasUIForm(UIFormId::AchievementReachForm))
            UIExtension::CloseUIForm(UIFormId::AchievementReachForm);
        game->Step(2);
    }
    // Asks the server afresh and reads the answer out of the model, which the reply has updated by
    // then. The call therefore changes Model().roseNum too.
    int ServersRoses() {
        WebReqMgr::Instance()->GetUserData({});
        Settle();
        return Model().roseNum;
    }
};

TEST_F(AchievementsOnTheLocalServer, AReachedAchievementIsClaimedForItsRosesAndThePageFollows) {
    OpenPage();
    EXPECT_EQ(LookOf(kKeyholder), kUnreached);
    // The total comes from the sample's table, which has twelve rows.
    EXPECT_EQ(Count(), "0/12");
    ClickCell(3);
    EXPECT_EQ(game->Text(fmt::format("{}/Root/Top/TitleText", kTips)), "Butterfingers");
    EXPECT_EQ(game->Text(Bottom("Rose/RoseText")), "x10");
    EXPECT_EQ(Offered(), "btn_not_achieved");
    // The arrows point out the claim button, so they stay away while there is nothing to claim.
    EXPECT_FALSE(Shown(Bottom("LeftArrow")));
    CloseTips();
    EXPECT_FALSE(Shown(kTips));

    // Play earns it; the page asks the server again when it is next shown.
    game->Key("Escape");
    game->Step(2);
    ASSERT_NO_FATAL_FAILURE(Pass(101, 1011));
    ASSERT_NO_FATAL_FAILURE(Pass(102, 1021, 1));
    OpenPage();
    Settle();
    EXPECT_EQ(LookOf(kKeyholder), kWaiting);
    // Only the achievement that was earned changes its look.
    EXPECT_EQ(LookOf(2), kUnreached);
    EXPECT_EQ(Count(), "1/12");

    ClickCell(kKeyholder);
    EXPECT_EQ(Offered(), "btn_get");
    EXPECT_TRUE(Shown(Bottom("LeftArrow")));
    EXPECT_TRUE(Shown(Bottom("RightArrow")));
    // The local server keeps no share of players: the date alone shows.
    EXPECT_EQ(Rate(), "Reached on " + Model().GetAchievement(kKeyholder)->reach_date());
    // One reading might fall on the brightest moment of the pulse, so the lowest alpha over 60
    // frames is taken.
    float faintest = 1;
    for (int frame = 0; frame < 60; ++frame, game->Step()) faintest = std::min(faintest, PulseAlpha());
    EXPECT_LT(faintest, 0.8f);

    // Read before the click, so the claim has to add exactly the 20 roses of the table to it.
    const int roses = ServersRoses();
    game->Click(Bottom("btn_get"));
    Settle();
    EXPECT_EQ(ServersRoses(), roses + kKeyholderRoses);
    EXPECT_EQ(Model().roseNum, roses + kKeyholderRoses);
    game->WaitForm("RewardGetForm");
    // A granted claim closes the panel by itself. The sticker loses its red dot, but the count
    // stays at 1/12, since it counts what is reached, claimed or not.
    EXPECT_FALSE(Shown(kTips));
    EXPECT_EQ(LookOf(kKeyholder), kClaimed);
    EXPECT_EQ(Count(), "1/12");
    EXPECT_THAT(game->Toasts(), IsEmpty());

    game->Advance(0.5s);
    game->Key("Escape");
    // The sticker is clicked next, so the reward's form has to be gone from in front of it first.
    game->WaitUntil([&] { return !Widgets::TryFindForm("RewardGetForm"); }, "the reward's close", 1s);
    ClickCell(kKeyholder);
    EXPECT_EQ(Offered(), "btn_received");
    EXPECT_EQ(Rate(), "Reached on " + Model().GetAchievement(kKeyholder)->reach_date());
}

// A server that the test scripts: achievement 1 waits for its claim, 2 is claimed, 3 is not reached.
class AchievementsOfAScriptedServer : public UnstartedGameTest, public AchievementPageTest {
protected:
    void SetUp() override {
        // Scripted before the game starts, so the replies are ready for whatever the sign-in asks.
        // Each entry leaves something out on purpose of the checks below: 2 has no share, 3 has
        // neither status nor date, and the absent status counts as not reached.
        server.Answer("list_achievement", Data(R"({"achievements":[
            {"id":1,"status":1,"reachDate":"2026-12-01","completeRate":12.5},
            {"id":2,"status":2,"reachDate":"2026-11-30"},
            {"id":3,"completeRate":40}]})"));
        // 75 differs from the table's 20 roses for this achievement, so a 75 in the model can only
        // have come from this reply.
        server.Answer(kClaim, Data(R"({"coins":[{"num":75}]})"));
        StartAgain();
    }
    // Tests that write files into the game's folder call this again, so that the game starts with
    // them in place.
    void StartAgain() {
        Start();
        SignIn();
        Settle();
        SetLanguage(Language::English);
    }
    // Settles first, so that a claim still on its way is counted, and a second one sent by mistake
    // would be too.
    size_t Claims() {
        Settle();
        return server.Requests(kClaim).size();
    }
    Driver& Game() override { return *game; }
};

TEST_F(AchievementsOfAScriptedServer, EachStateHasItsLookItsButtonAndItsOwnDateAndShare) {
    OpenPage();
    EXPECT_EQ(LookOf(1), kWaiting);
    EXPECT_EQ(LookOf(2), kClaimed);
    EXPECT_EQ(LookOf(3), kUnreached);
    // The server's list does not mention 12; silence counts as not reached.
    EXPECT_EQ(LookOf(12), kUnreached);
    // The waiting and the claimed achievement both count as reached, which makes 2 of 12, and the
    // slider holds the same fraction.
    EXPECT_EQ(Count(), "2/12");
    EXPECT_FLOAT_EQ(Widgets::Find(fmt::format("{}/Body/Progress/Slider", kPage)).Require<Slider>().Value(), 2 / 12.f);
    EXPECT_FALSE(Shown(fmt::format("{}/Body/Reach", kPage)));

    struct Case {
        int id;
        std::string offered;
        std::string rate;
    };
    // Each opening writes the block for its own achievement, whatever the one before showed.
    for (const auto& [id, offered, rate] : std::vector<Case>{
             {1, "btn_get", "Reached on 2026-12-01\n12.5% of players have it"},
             {2, "btn_received", "Reached on 2026-11-30"},
             {3, "btn_not_achieved", "40% of players have it"},
             {1, "btn_get", "Reached on 2026-12-01\n12.5% of players have it"},
             // The server has told nothing of it.
             {4, "btn_not_achieved", "(hidden)"},
         }) {
        SCOPED_TRACE(id);
        ClickCell(id);
        EXPECT_EQ(Offered(), offered);
        EXPECT_EQ(Rate(), rate);
        EXPECT_EQ(Shown(Bottom("LeftArrow")), offered == "btn_get");
        CloseTips();
    }
}

// Only the sticker's picture and the ribbon's reach take the pointer: past the end of a short name, nothing does.
TEST_F(AchievementsOfAScriptedServer, AStickerTakesThePointerUpToTheEndOfItsRibbon) {
    OpenPage();
    // A click on the whole cell aims at a point that the ribbon of this short name does not reach,
    // so nothing there takes the pointer and the driver throws. The longer name below stretches
    // its ribbon over that point, and the same click works.
    EXPECT_THROW(game->Click(Cell(4)), Error);  // "Haggler"
    EXPECT_FALSE(Shown(kTips));
    game->Click(Cell(8));  // "Everywhere at Once"
    game->WaitShown(kTips, 1s);
    EXPECT_EQ(game->Text(fmt::format("{}/Root/Top/TitleText", kTips)), "Everywhere at Once");
}

// A hover sound that cannot be loaded names itself in the log, so the log tells how often it was played.
TEST_F(AchievementsOfAScriptedServer, TheStickersAndThePanelsButtonsSoundUnderThePointer) {
    // Text in place of audio makes every attempt to load the sound fail, and each failure is
    // logged.
    gameFolder.Write("Assets/GameMain/Res/UISound/Hover.mp3", "no sound");
    StartAgain();
    OpenPage();
    game->Hover(Cell(1, "Finished/Icon"));
    ClickCell(1);
    for (const std::string& button : {Bottom("btn_get"), fmt::format("{}/Root/BtnClose", kTips)}) {
        game->Hover(button);
        EXPECT_TRUE(Shown(button + "/Select")) << button;
    }
    Settle();
    // One for the sticker and one for each of the two buttons. The click on the sticker adds none,
    // as the pointer already rests on it.
    EXPECT_EQ(log.Take("UISound/Hover.mp3"), 3);
}

TEST_F(AchievementsOfAScriptedServer, EveryAchievementReachedDimsTheProgressAndStampsIt) {
    OpenPage();
    // The page is left before the list changes, as it asks the server again when it is next shown.
    game->Key("Escape");
    // Twelve claimed entries, with the comma placed before each one but the first, so the list has
    // none at its end.
    std::string all;
    for (int id = 1; id <= 12; ++id)
        all += fmt::format(R"({}{{"id":{},"status":2,"reachDate":"2026-12-01"}})", id > 1 ? "," : "", id);
    server.Answer("list_achievement", Data(fmt::format(R"({{"achievements":[{}]}})", all)));
    OpenPage();
    Settle();
    EXPECT_EQ(Count(), "12/12");
    EXPECT_TRUE(Shown(fmt::format("{}/Body/Reach", kPage)));
    // The stamp lies over the finished progress, which is dimmed to 0.4 but keeps its full slider.
    EXPECT_FLOAT_EQ(Widgets::Find(fmt::format("{}/Body/Progress", kPage)).Require<CanvasGroup>().Alpha(), 0.4f);
    EXPECT_FLOAT_EQ(Widgets::Find(fmt::format("{}/Body/Progress/Slider", kPage)).Require<Slider>().Value(), 1);
    EXPECT_EQ(LookOf(12), kClaimed);
}

TEST_F(AchievementsOfAScriptedServer, TwoClaimClicksHalfASecondApartSendOneClaim) {
    OpenPage();
    ClickCell(1);
    // The reply is kept back until Release, which gives the test time to act while the claim is
    // under way.
    const HeldReply claim = server.Hold(kClaim);
    game->Click(Bottom("btn_get"));
    game->WaitUntil([&] { return claim.HasArrived(); }, "the claim");
    // The button is shut off as soon as the claim is sent, before any answer, so the click half a
    // second later has no effect.
    EXPECT_FALSE(ClaimTakesClicks());
    game->Advance(0.5s);
    game->Click(Bottom("btn_get"));
    claim.Release();
    EXPECT_EQ(Claims(), 1);
    // A body without an id would read as 0 and fail the comparison instead of throwing.
    EXPECT_EQ(nlohmann::json::parse(server.Requests(kClaim).at(0).body).value("id", 0), 1);
    game->WaitForm("RewardGetForm");
    EXPECT_EQ(Model().roseNum, 75);
    EXPECT_FALSE(Shown(kTips));
}

TEST_F(AchievementsOfAScriptedServer, ARefusedClaimKeepsTheRosesAndThePanelCanBeOpenedAgain) {
    const int roses = Model().roseNum;
    OpenPage();
    ClickCell(1);
    // Refuses a single claim; the next one gets the answer from SetUp again.
    server.AnswerOnce(kClaim, Code(20001));
    game->Click(Bottom("btn_get"));
    EXPECT_EQ(Claims(), 1);
    EXPECT_THAT(game->Toasts(), SizeIs(1));
    EXPECT_TRUE(Shown(kTips));
    // A refusal leaves the panel open with its button shut off. Opening the panel again is what
    // makes it clickable.
    EXPECT_FALSE(ClaimTakesClicks());
    EXPECT_EQ(Model().roseNum, roses);
    EXPECT_EQ(LookOf(1), kWaiting);
    // No reward form has opened on top of the screen.
    EXPECT_EQ(game->Forms(), (std::vector<std::string>{"MenuForm", kMemory}));

    // Opened again after the guard, the claim works.
    CloseTips();
    ClickCell(1);
    EXPECT_TRUE(ClaimTakesClicks());
    game->Advance(1s);
    game->Click(Bottom("btn_get"));
    // The refused claim is among the two, since the requests are counted and not their success.
    EXPECT_EQ(Claims(), 2);
    game->WaitForm("RewardGetForm");
    EXPECT_EQ(Model().roseNum, 75);
}

// A claim answered behind a closed screen credits the roses quietly; one answered after the screen was opened again
// shows them there, and the panel stops offering the claim.
TEST_F(AchievementsOfAScriptedServer, AClaimAnsweredAfterTheScreenWasLeftShowsItsRosesOnlyWhileTheScreenIsOpen) {
    OpenPage();
    // The first round leaves the screen closed when the answer comes, the second opens it again
    // before that.
    for (const bool openAgain : {false, true}) {
        SCOPED_TRACE(openAgain);
        ClickCell(1);
        // Lets the guard of the previous round's click run out, or the click below might not send
        // a claim.
        game->Advance(1s);
        const HeldReply claim = server.Hold(kClaim);
        game->Click(Bottom("btn_get"));
        game->WaitUntil([&] { return claim.HasArrived(); }, "the claim");
        game->Key("Escape");
        game->Step(2);
        if (openAgain) {
            OpenPage();
            ClickCell(1);
        }
        // Cleared while the claim is held, so that the 75 read below has to come from the late
        // answer and not from the round before.
        Model().roseNum = 0;
        claim.Release();
        Settle();
        game->Step(2);
        EXPECT_EQ(Model().roseNum, 75);
        EXPECT_EQ(Widgets::TryFindForm("RewardGetForm") != nullptr, openAgain);
        // The scripted list still gives achievement 1 as unclaimed, so the page opened here offers
        // it once more for the second round.
        if (!openAgain) OpenPage();
    }
    EXPECT_FALSE(Shown(kTips));
}

TEST_F(AchievementsOfAScriptedServer, ThePulseEndsWithTheScreenAndTheScreenOpensAgainInWorkingOrder) {
    OpenPage();
    ClickCell(1);
    game->Advance(0.3s);
    // The reference is read again after the screen has closed, which relies on a closed form
    // keeping its widgets.
    const Label& pulsing = Widgets::Find(Bottom("RewardTips")).Require<Label>();
    game->Key("Escape");
    game->Step(2);
    ASSERT_EQ(game->Forms(), std::vector<std::string>{"MenuForm"});
    const float alpha = pulsing.GetColor().a;
    game->Advance(0.5s);
    // Compared exactly: a pulse still running for even a few frames would have moved the alpha.
    EXPECT_EQ(pulsing.GetColor().a, alpha);

    OpenPage();
    // The panel was open when the screen was left, and must not come back with it.
    EXPECT_FALSE(Shown(kTips));
    ClickCell(1);
    EXPECT_EQ(Offered(), "btn_get");
    EXPECT_TRUE(ClaimTakesClicks());
}

// The table's rows beyond the layout's stickers are left out, and stickers beyond the rows are hidden.
TEST_F(AchievementsOfAScriptedServer, ATableThatDoesNotMatchTheStickersShowsWhatFits) {
    const std::string table = ReadFile(gameFolder.Get() / AssetUtility::GetDataTableAsset("Achievement"));
    std::vector<std::string> rows;
    // Splits the table into its lines, dropping empty ones. A last line without a line break is
    // taken whole: find gives npos, and the rest is then emptied, which ends the loop.
    for (std::string_view rest = table; !rest.empty();) {
        const size_t end = rest.find('\n');
        if (!rest.substr(0, end).empty()) rows.emplace_back(rest.substr(0, end));
        rest.remove_prefix(end == rest.npos ? rest.size() : end + 1);
    }
    ASSERT_THAT(rows, SizeIs(12));
    for (const int count : {14, 3}) {
        SCOPED_TRACE(count);
        std::string lines;
        for (int id = 1; id <= count; ++id) {
            // Rows beyond the twelfth repeat from the start, as 13 gives (13 - 1) % 12 = 0, the
            // first row. Each then gets its own Id, so no two rows share one.
            nlohmann::json row = nlohmann::json::parse(rows[(id - 1) % rows.size()]);
            row["Id"] = id;
            lines += row.dump() + "\n";
        }
        WriteTable("Achievement", lines);
        // The game has to start again to read the table just written.
        StartAgain();
        OpenPage();
        // The total follows the table and not the layout, so the counts are 2/14 and 2/3; the two
        // reached achievements are in both tables.
        EXPECT_EQ(Count(), fmt::format("2/{}", count));
        EXPECT_TRUE(Shown(Cell(std::min(count, 12))));
        // With 14 rows every sticker is in use, and there is no cell 13 to ask about.
        if (count < 12) {
            EXPECT_FALSE(Shown(Cell(count + 1)));
        }
        ClickCell(std::min(count, 12));
        EXPECT_THAT(game->Toasts(), IsEmpty());
        // Row 13 is the first without a sticker, so its message must be in the log for 14 rows and
        // must be absent for 3.
        EXPECT_EQ(log.Take("no cell for the achievement 13") > 0, count == 14);
    }
}

class AchievementLooks : public AchievementsOfAScriptedServer, public testing::WithParamInterface<Language> {
protected:
    void SetUp() override {
        // Set before the base's SetUp, which starts the game and its window. The language comes
        // after it, because that start switches to English.
        options.engine.window.size = kScreenSizes[0];
        AchievementsOfAScriptedServer::SetUp();
        SetLanguage(GetParam());
    }
    void ExpectFitting(std::string_view look) {
        ExpectLabelsFit(kMemory, fmt::format("MemoryForm-achievements-{}-{}", look, LanguageName(GetParam())));
    }
};

TEST_P(AchievementLooks, EveryLabelFitsOnThePageAndInThePanel) {
    OpenPage();
    game->Advance(0.5s);
    ExpectFitting("page");
    // These three cover the panel's three buttons: to claim, received, and not achieved.
    for (const int id : {1, 2, 3}) {
        ClickCell(id);
        game->Advance(0.5s);
        ExpectFitting(fmt::format("panel{}", id));
        CloseTips();
    }

    game->Key("Escape");
    std::string all;
    // No dates this time: this look is about the finished page with its stamp, and no panel is
    // opened.
    for (int id = 1; id <= 12; ++id) all += fmt::format(R"({}{{"id":{},"status":2}})", id > 1 ? "," : "", id);
    server.Answer("list_achievement", Data(fmt::format(R"({{"achievements":[{}]}})", all)));
    OpenPage();
    Settle();
    ExpectFitting("all");
}

INSTANTIATE_TEST_SUITE_P(Languages, AchievementLooks, testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(LanguageName(info.param)); });

TEST(AchievementRules, ACellShowsItsStateAndThePanelOffersWhatTheStateAllows) {
    struct Case {
        std::optional<AchievementStatus> status;
        AchievementCellLook look;
        AchievementButton button;
    };
    // No status at all and UNKNOWN are different inputs, but both have to look unreached and offer
    // nothing to claim.
    for (const auto& [status, look, button] : std::vector<Case>{
             {std::nullopt, {true, false, false}, AchievementButton::NotAchieved},
             {v1::Achievement::UNKNOWN, {true, false, false}, AchievementButton::NotAchieved},
             {v1::Achievement::REACH, {false, true, true}, AchievementButton::Get},
             {v1::Achievement::REACH_RECEIVED, {false, true, false}, AchievementButton::Received},
         }) {
        // An absent status is traced as -1, which keeps it apart from the real ones in a failure's
        // message.
        SCOPED_TRACE(status.value_or(v1::Achievement::AchievementStatus(-1)));
        EXPECT_EQ(CellLookOf(status), look);
        EXPECT_EQ(ButtonFor(status), button);
    }
}

TEST(AchievementRules, TheRibbonFollowsTheNameUpToTheWidestAndTheClickAreaEndsWithIt) {
    struct Case {
        float nameWidth;
        float width;
        float rightInset;
    };
    // The ribbon is the name's width plus 70, at most 398, and the right inset is 396 less the
    // ribbon's width. A name of 300 gives 370 and 26; 328 lands exactly on the limit with 398 and
    // -2, and 900 is cut to the same. A negative inset lets the click area reach past the edge.
    for (const auto& [nameWidth, width, rightInset] :
         std::vector<Case>{{300, 370, 26}, {0, 70, 326}, {327.5f, 397.5f, -1.5f}, {328, 398, -2}, {900, 398, -2}}) {
        SCOPED_TRACE(nameWidth);
        const FinishedRect rect = FinishedRectFor(nameWidth);
        EXPECT_FLOAT_EQ(rect.width, width);
        EXPECT_EQ(rect.clickInsets, (Insets{.left = 12, .top = 0, .right = rightInset, .bottom = 0}));
    }
}

TEST(AchievementRules, TheDateAndShareShowWhatIsKnownAndNothingElse) {
    constexpr char kWords[] = "Reached on {0}\n{1}% of players have it";
    struct Case {
        std::string_view words;
        std::string_view date;
        float rate;
        std::string text;
    };
    // The first line of the words belongs to the date, the second to the share. Each goes when its
    // value is unknown, which is an empty date or a share of 0 or less, and the line break stays
    // only when both are left.
    for (const auto& [words, date, rate, text] : std::vector<Case>{
             {kWords, "2026-12-01", 12.5f, "Reached on 2026-12-01\n12.5% of players have it"},
             {kWords, "", 12.5f, "12.5% of players have it"},
             {kWords, "2026-12-01", 0, "Reached on 2026-12-01"},
             {kWords, "2026-12-01", -3, "Reached on 2026-12-01"},
             {kWords, "", 0, ""},
             // The share is written as short as it reads back.
             {kWords, "", 1 / 3.f, "0.33333334% of players have it"},
             {kWords, "", 50, "50% of players have it"},
             // Words of one line have no place for the share of an unreached one.
             {"Reached on {0}", "", 12.5f, ""},
             {"Reached on {0}", "2026-12-01", 12.5f, "Reached on 2026-12-01"},
             // A date is shown as the server sends it, braces and all.
             {kWords, "{1}", 0, "Reached on {1}"},
         }) {
        SCOPED_TRACE(testing::Message() << words << " | " << date << " | " << rate);
        EXPECT_EQ(RateText(words, date, rate), text);
    }
}

}  // namespace
}  // namespace reelpath
