// The dialog that buys a titbit: its price, the purchase on the server, and the ways to leave it.
#include <nlohmann/json.hpp>

#include "collection/PopupTest.h"
#include "core/GameEvents.h"
#include "engine/system/Window.h"
#include "engine/ui/Label.h"
#include "framework/event/EventComponent.h"
#include "support/Sample.h"

namespace reelpath {
namespace {

using namespace std::chrono_literals;

constexpr char kTips[] = "TitbitsTipsForm";
constexpr char kUnlock[] = "unlock_titbit";
// Mina's first titbit in the sample, for 10 roses.
constexpr int kDrill = 101;

// The three records show one purchase from different sides: Unlocks reads what was asked of the
// server, unlocked holds what the game announced, and UnlockReports reads what was reported. They
// are kept apart because a refused purchase must appear in the first and not in the second.
class TitbitsTips : public PopupTest {
protected:
    // googletest builds the fixture before it calls SetUp, so the choice of the real form is in
    // place when PopupTest::SetUp runs.
    TitbitsTips() { UseRealForm(kTips); }
    void SetUp() override {
        PopupTest::SetUp();
        subscription_ = GameManager::Event().Subscribe<TitbitUnlockEventArgs>(
            [this](const TitbitUnlockEventArgs& event) { unlocked.push_back(event.TitbitId); });
        // The standing answer, which applies unless a test holds the reply and releases it with
        // another. Its 30 is a balance: the first test expects roseNum to be 30 after the
        // purchase.
        server.Answer(kUnlock, Data(R"({"coins":[{"num":30}]})"));
    }

    void OpenTips(int titbitId) {
        game->Open(kTips, titbitId);
        game->WaitForm(kTips);
    }
    std::string Price() const { return game->Text("TitbitsTipsForm:Bg/Rose/Num"); }
    // The titbit ids that the unlocks asked for, in order.
    std::vector<int> Unlocks() const {
        std::vector<int> ids;
        // A body without a titbitId adds 0 to the list, so the comparison fails with a visible 0
        // instead of an exception.
        for (const ServerRequest& request : server.Requests(kUnlock))
            ids.push_back(nlohmann::json::parse(request.body).value("titbitId", 0));
        return ids;
    }
    // Settles before it reads, so callers need not wait for the report themselves. It looks at the
    // first event of each request and drops those with another name. The parameter is JSON text
    // inside the JSON body, so a test compares it letter by letter, key order included.
    std::vector<std::string> UnlockReports() {
        Settle();
        std::vector<std::string> reports;
        for (const ServerRequest& request : server.Requests("report/manage")) {
            const auto event = nlohmann::json::parse(request.body).at("reportReq").at(0);
            if (event.at("eventName") == "clip_unlock") reports.push_back(event.at("parameter").get<std::string>());
        }
        return reports;
    }

    std::vector<int> unlocked;

private:
    // Declared after unlocked, so it is destroyed first: its handler writes to that vector.
    Subscription subscription_;
};

TEST_F(TitbitsTips, ConfirmingBuysTheTitbitClosesAndTellsThePage) {
    OpenTips(kDrill);
    EXPECT_EQ(Price(), "10 roses");
    EXPECT_TRUE(game->IsShown("TitbitsTipsForm:Bg/ButtonConfirm/Normal"));
    game->Hover(kTitbitsConfirm);
    game->Step();
    EXPECT_TRUE(game->IsShown("TitbitsTipsForm:Bg/ButtonConfirm/Select"));
    EXPECT_FALSE(game->IsShown("TitbitsTipsForm:Bg/ButtonConfirm/Normal"));

    game->Click(kTitbitsConfirm);
    Settle();
    EXPECT_FALSE(IsOpen(kTips));
    EXPECT_EQ(Unlocks(), std::vector<int>{kDrill});
    EXPECT_EQ(unlocked, std::vector<int>{kDrill});
    EXPECT_EQ(Model().roseNum, 30);
    EXPECT_EQ(UnlockReports(), std::vector<std::string>{R"({"character_id":1,"character":"Mina","clip_id":101})"});

    // Opened again, the buttons have their usual look.
    OpenTips(kDrill);
    // The pointer was on the button when the dialog closed, so a hover look that outlived the
    // closing would show here.
    EXPECT_TRUE(game->IsShown("TitbitsTipsForm:Bg/ButtonConfirm/Normal"));
    EXPECT_FALSE(game->IsShown("TitbitsTipsForm:Bg/ButtonConfirm/Select"));
}

TEST_F(TitbitsTips, ASecondClickWaitsForTheFirstAndAFailureLetsThePlayerTryAgain) {
    OpenTips(kDrill);
    // With the reply held back, the second click falls while the first purchase is still open.
    // Waiting for the request to arrive before that click makes the order certain.
    const HeldReply first = server.Hold(kUnlock);
    game->Click(kTitbitsConfirm);
    game->WaitUntil([&] { return first.HasArrived(); }, "the unlock");
    game->Click(kTitbitsConfirm);
    game->Step(3);
    first.Release(Code(20001));
    Settle();
    EXPECT_EQ(Unlocks(), std::vector<int>{kDrill});
    EXPECT_TRUE(IsOpen(kTips));
    EXPECT_TRUE(unlocked.empty());
    EXPECT_EQ(Price(), "10 roses");
    EXPECT_THAT(game->Toasts(), testing::SizeIs(1));

    // The failure has to lift the block that swallowed the second click. This click gets the
    // answer from SetUp, so there are two requests in the end but one event.
    game->Click(kTitbitsConfirm);
    Settle();
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(Unlocks(), (std::vector<int>{kDrill, kDrill}));
    EXPECT_FALSE(IsOpen(kTips));
    EXPECT_EQ(unlocked, std::vector<int>{kDrill});
}

// Left and opened again while the server answers, the dialog still sends no second purchase; once the first is
// made, the dialog that offers the same titbit goes too.
TEST_F(TitbitsTips, ReopeningWhileThePurchaseIsUnderWaySendsNoSecond) {
    OpenTips(kDrill);
    const HeldReply first = server.Hold(kUnlock);
    game->Click(kTitbitsConfirm);
    game->WaitUntil([&] { return first.HasArrived(); }, "the unlock");
    game->Key("Escape");
    game->Step(2);
    // A new opening must not forget the purchase that is still open, or the next click would add a
    // second kDrill to Unlocks.
    OpenTips(kDrill);
    game->Click(kTitbitsConfirm);
    game->Step(3);
    first.Release();
    Settle();
    EXPECT_EQ(Unlocks(), std::vector<int>{kDrill});
    EXPECT_EQ(unlocked, std::vector<int>{kDrill});
    EXPECT_FALSE(IsOpen(kTips));
    EXPECT_TRUE(game->Toasts().empty());
}

TEST_F(TitbitsTips, CancelCloseAndEscapeLeaveWithoutBuying) {
    // The plus turns each lambda into a plain function pointer. Without it the three would have
    // different types and the type of the braced list could not be deduced.
    for (const auto leave : {+[](Driver& game) { game.Click("TitbitsTipsForm:Bg/ButtonCancel"); },
                             +[](Driver& game) { game.Click("TitbitsTipsForm:Bg/BtnClose"); },
                             +[](Driver& game) { game.Key("Escape"); }}) {
        OpenTips(kDrill);
        leave(*game);
        game->Step(2);
        EXPECT_FALSE(IsOpen(kTips));
    }
    // Settling comes before the two checks, so that a purchase sent late would still be counted.
    Settle();
    EXPECT_TRUE(Unlocks().empty());
    EXPECT_TRUE(unlocked.empty());
}

// A titbit that the tables do not know keeps the last price on show, and may still be bought; there is no row to
// report it by.
TEST_F(TitbitsTips, AnIdWithoutARowKeepsThePriceAndStillSends) {
    // This first opening puts 10 roses on show; without it there would be no last price for the
    // unknown id to keep.
    OpenTips(kDrill);
    game->Key("Escape");
    game->Step(2);
    OpenTips(999);
    EXPECT_EQ(Price(), "10 roses");
    game->Click(kTitbitsConfirm);
    Settle();
    EXPECT_EQ(Unlocks(), std::vector<int>{999});
    EXPECT_EQ(unlocked, std::vector<int>{999});
    EXPECT_TRUE(UnlockReports().empty());
}

TEST_F(TitbitsTips, TheDialogLooksFinished) {
    const std::vector<PixelSize> sizes{{1280, 720}, {1920, 1080}, {2436, 1125}, {1024, 768}};
    // Five languages at four sizes make 20 rounds. Language and size are set before the form
    // opens, and the Escape at the end closes it so that the next round opens it anew.
    for (const Language language : {Language::English, Language::ChineseSimplified, Language::ChineseTraditional,
                                    Language::Japanese, Language::Korean}) {
        SetLanguage(language);
        for (const PixelSize size : sizes) {
            SCOPED_TRACE(fmt::format("{} {}x{}", LanguageName(language), size.x, size.y));
            Window::Get().SetWindowed(size);
            OpenTips(103);
            game->Advance(0.6s);
            for (const Label* label : Widgets::FindForm(kTips).GetAllInTree<Label>()) {
                if (!Widgets::IsVisible(label->Object())) continue;
                EXPECT_FALSE(label->Overflows()) << label->Object().Path() << ": " << label->Text();
            }
            // Traditional Chinese is still measured but not pictured, which leaves 4 languages
            // times 4 sizes, or 16 screenshots.
            if (language != Language::ChineseTraditional)
                KeepScreenshot(game->Screenshot(),
                               fmt::format("titbits-tips-{}-{}x{}", LanguageName(language), size.x, size.y));
            game->Key("Escape");
            game->Step(2);
        }
    }
}

}  // namespace
}  // namespace reelpath
