// The titbits page of the collection screen, by real clicks against the local server with the sample story: the
// cards' faces, buying and playing a titbit, the chips, where the row scrolls to, and what a failed list leaves.
#include <csignal>
#include <sstream>

#include <fmt/format.h>

#include "collection/TitbitsRules.h"
#include "core/GameEvents.h"
#include "engine/anim/Tweens.h"
#include "engine/system/Window.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "framework/event/EventComponent.h"
#include "support/LocalServerGame.h"
#include "support/Sample.h"

namespace reelpath {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

constexpr char kForm[] = "MemoryForm";
constexpr char kTips[] = "TitbitsTipsForm";
constexpr char kPage[] = "MemoryForm:HighlightsUI";
// The intro clip, and a little more.
constexpr auto kIntro = 1.5s;

std::string Card(int k, std::string_view rest = "") {
    return fmt::format("{}/Scroll View/Viewport/Content/Card_{}{}{}", kPage, k, rest.empty() ? "" : "/", rest);
}
std::string Chip(int k, std::string_view rest = "") {
    return fmt::format("{}/Chips/Chip_{}{}{}", kPage, k, rest.empty() ? "" : "/", rest);
}
size_t TweensOn(std::string_view widget) {
    return Tweens::Get().CountWithin(Widgets::Find(widget));
}
float AlphaOf(std::string_view widget) {
    return Widgets::Find(widget).Require<CanvasGroup>().Alpha();
}

class TitbitsPage : public LocalServerGame {
protected:
    TitbitsPage() {
        UseBareForm("AchievementReachForm");
        UseBareForm("FavorLevelUpForm");
    }
    void SetUp() override { Begin(); }

    // Signed in, with the first two stories of the sample passed: every character has reached favor level 1, so each
    // one's first titbit is for sale for 10 roses, and the first achievement waits with 20 roses.
    void Begin() {
        StartSignedIn();
        SetLanguage(Language::English);
        Pass(101, 1011, 0);
        Pass(102, 1021, 1);
        while (UIExtension::HasUIForm(UIFormId::AchievementReachForm) ||
               UIExtension::HasUIForm(UIFormId::FavorLevelUpForm)) {
            UIExtension::CloseUIForm(UIFormId::AchievementReachForm);
            UIExtension::CloseUIForm(UIFormId::FavorLevelUpForm);
            game->Step(2);
        }
    }

    void Pass(int storyId, int dramaId, int option) {
        WebReqMgr& client = *WebReqMgr::Instance();
        if (Model().IsReqChoose(storyId)) {
            v1::ChooseStoryReq request;
            request.set_story_id(storyId);
            client.ReqChooseStory(request, {});
        } else {
            v1::StartStoryReq request;
            request.set_story_id(storyId);
            client.ReqStartStory(request, {});
        }
        Settle();
        v1::PassStoryReq request;
        request.set_story_id(storyId);
        v1::PassDrama& drama = *request.add_item();
        drama.set_drama_id(dramaId);
        if (option > 0) drama.set_opt_id(option);
        bool passed = false;
        client.ReqPassStory(request, [&](int) { passed = true; });
        Settle();
        ASSERT_TRUE(passed) << "story " << storyId;
    }
    void ClaimTheFirstAchievement() {
        v1::GetAchievementRewardReq request;
        request.set_id(1);
        WebReqMgr::Instance()->ReqAchievementReward(request, {});
        Settle();
        ASSERT_EQ(Model().roseNum, 20);
    }

    void OpenPage() {
        game->Open(kForm, UserDataArray{3, 0});
        game->WaitForm(kForm);
        game->Advance(kIntro);
    }
    void Leave() {
        game->Key("Escape");
        game->Step(2);
        ASSERT_EQ(Widgets::TryFindForm(kForm), nullptr);
    }
    // How many times the server has been told of that analytics event.
    int Reported(std::string_view event) const {
        const std::string log = localServer->Log();
        const std::string quoted = fmt::format("\"{}\"", event);
        int count = 0;
        for (size_t at = log.find(quoted); at != std::string::npos; at = log.find(quoted, at + 1)) ++count;
        return count;
    }
    bool Shown(const std::string& widget) const { return game->IsShown(widget); }
};

TEST_F(TitbitsPage, EachCardShowsItsStateAndTooFewRosesKeepTheDialogShut) {
    OpenPage();
    // Mina, first of the characters, is chosen; her three titbits take the first three cards.
    EXPECT_TRUE(Shown(Chip(1, "Select/Image")));
    EXPECT_FALSE(Shown(Chip(1, "Normal")));
    EXPECT_TRUE(Shown(Chip(2, "Normal")));
    for (int k = 4; k <= 6; ++k) EXPECT_FALSE(Shown(Card(k))) << k;
    EXPECT_EQ(game->Text(kPage + std::string("/Progress/Count/Cur")), "0");
    EXPECT_EQ(game->Text(kPage + std::string("/Progress/Count/Total")), "3");
    EXPECT_EQ(game->Text(kPage + std::string("/Token/Num")), "x0");

    // A locked titbit names the level that opens it, and says so when pressed.
    EXPECT_TRUE(Shown(Card(2, "Lock")));
    EXPECT_FALSE(Shown(Card(2, "UnLock")));
    EXPECT_EQ(game->Text(Card(2, "Lock/Root/LockText")), "Unlocks at favor level 2");
    game->Click(Card(2, "Lock"));
    EXPECT_EQ(game->Toasts(), std::vector<std::string>{"Unlocks at favor level 2"});

    // For sale, but the roses fall short: the price in red, the icon dimmed and still, and a toast for the dialog.
    EXPECT_TRUE(Shown(Card(1, "UnLock")));
    EXPECT_EQ(game->Text(Card(1, "UnLock/Root/Cost")), "<color=red>10</color>");
    EXPECT_EQ(game->Text(Card(1, "UnLock/Root/Cost/CostDesc1")), "Unlock for");
    EXPECT_FLOAT_EQ(AlphaOf(Card(1, "UnLock/Root/Icon")), 0.5f);
    EXPECT_EQ(TweensOn(Card(1, "UnLock/Root/Icon")), 0u);
    game->Click(Card(1, "UnLock"));
    game->Step(2);
    EXPECT_EQ(game->Toasts(), std::vector<std::string>{"Not enough roses"});
    EXPECT_EQ(Widgets::TryFindForm(kTips), nullptr);
    Leave();

    // With the roses of the first achievement, the price is cream, the icon breathes, and the dialog opens.
    ClaimTheFirstAchievement();
    OpenPage();
    EXPECT_EQ(game->Text(Card(1, "UnLock/Root/Cost")), "<color=#FFF0BC>10</color>");
    EXPECT_EQ(game->Text(kPage + std::string("/Token/Num")), "x20");
    const float before = AlphaOf(Card(1, "UnLock/Root/Icon"));
    game->Advance(0.4s);
    const float after = AlphaOf(Card(1, "UnLock/Root/Icon"));
    EXPECT_NE(before, after);
    EXPECT_GE(std::min(before, after), 0.2f - 1e-4f);
    EXPECT_LE(std::max(before, after), 0.5f + 1e-4f);
    game->Click(Card(1, "UnLock"));
    game->WaitForm(kTips);
    EXPECT_EQ(game->Text("TitbitsTipsForm:Bg/Rose/Num"), "10 roses");
}

TEST_F(TitbitsPage, ABoughtTitbitIsNewUntilItIsPlayed) {
    ClaimTheFirstAchievement();
    OpenPage();
    game->Click(Card(1, "UnLock"));
    game->WaitForm(kTips);
    game->Click(kTitbitsConfirm);
    game->WaitUntil([&] { return Widgets::TryFindForm(kTips) == nullptr; }, "the dialog to close");
    game->Step(2);
    EXPECT_TRUE(Shown(Card(1, "Normal/Root/New")));
    EXPECT_FALSE(Shown(Card(1, "UnLock")));
    KeepScreenshot(game->Screenshot(), "titbits-bought");
    EXPECT_EQ(game->Text(Card(1, "Normal/Root/Name")), "Fire Drill");
    EXPECT_EQ(game->Text(kPage + std::string("/Progress/Count/Cur")), "1");
    EXPECT_EQ(game->Text(kPage + std::string("/Token/Num")), "x10");
    EXPECT_FLOAT_EQ(Widgets::Find(kPage + std::string("/Progress/Slider")).Require<Slider>().Value(), 1.f / 3);
    Settle();
    EXPECT_EQ(Reported("clip_unlock"), 1);

    // The first playing tells the server, which then counts it as watched.
    game->Click(Card(1, "Normal"));
    game->WaitClip("titbit_mina_drill");
    EXPECT_EQ(Model().GetCharacterTitbitsState(1, 101), v1::Titbit::UNLOCK_OPEN);
    EXPECT_FALSE(Widgets::Find(Card(1, "Normal/Root/New")).IsActive());
    Settle();
    EXPECT_EQ(Reported("clip_click"), 1);
    EXPECT_THAT(localServer->Log(), HasSubstr(R"({\"character_id\":1,\"character\":\"Mina\",\"clip_id\":101})"));

    // Played once, it plays again at once, and is no longer new when the page is drawn again.
    UIExtension::CloseUIForm(UIFormId::PlayVideoForm);
    Leave();
    OpenPage();
    EXPECT_TRUE(Shown(Card(1, "Normal")));
    EXPECT_FALSE(Shown(Card(1, "Normal/Root/New")));
    game->Click(Card(1, "Normal"));
    game->WaitClip("titbit_mina_drill");
    Settle();
    EXPECT_EQ(Reported("clip_click"), 2);
}

// A card pulses only while it is for sale and affordable, with one pulse however often it is drawn, and none is left
// once the screen has closed.
TEST_F(TitbitsPage, ACardHasOnePulseAtMostAndNoneOutlivesTheScreen) {
    ClaimTheFirstAchievement();
    OpenPage();
    const std::string icon = Card(1, "UnLock/Root/Icon");
    EXPECT_EQ(TweensOn(icon), 1u);
    for (int redraw = 0; redraw < 3; ++redraw) {
        GameManager::Event().Fire<TitbitUnlockEventArgs>(nullptr, 999);
        game->Step(2);
    }
    EXPECT_EQ(TweensOn(icon), 1u);
    // Theo's first titbit is for sale too, on the same card.
    game->Click(Chip(2, "Normal"));
    game->Step();
    game->Click(Chip(1, "Normal"));
    game->Step();
    EXPECT_EQ(TweensOn(icon), 1u);

    // Bought, the card is drawn as new, and its pulse has gone with the face it was on.
    game->Click(Card(1, "UnLock"));
    game->WaitForm(kTips);
    game->Click(kTitbitsConfirm);
    game->WaitUntil([&] { return Shown(Card(1, "Normal")); }, "the card to be unlocked");
    EXPECT_EQ(TweensOn(icon), 0u);

    game->Click(Chip(2, "Normal"));
    game->Step();
    EXPECT_EQ(TweensOn(kPage), 1u);
    // A closed form is kept, hidden, with its page.
    const SceneObject& page = Widgets::Find(kPage);
    Leave();
    game->Advance(1s);
    EXPECT_EQ(Tweens::Get().CountWithin(page), 0u);
}

TEST_F(TitbitsPage, LeavingAndComingBackKeepsTheChosenCharacter) {
    OpenPage();
    game->Click(Chip(2, "Normal"));
    game->Step(2);
    EXPECT_TRUE(Shown(Chip(2, "Select/Image")));
    EXPECT_FALSE(Shown(Chip(2, "Normal")));
    EXPECT_TRUE(Shown(Chip(1, "Normal")));
    EXPECT_EQ(Widgets::Find(Chip(2)).Rect().Size(), Widgets::Find(Chip(2, "Select")).Rect().Size());
    EXPECT_EQ(Widgets::Find(Chip(1)).Rect().Size(), Widgets::Find(Chip(1, "Normal")).Rect().Size());
    EXPECT_EQ(game->Text(Card(3, "Lock/Root/LockText")), "Unlocks at favor level 5");
    Leave();
    game->Open(kForm, UserDataArray{3, 0});
    game->WaitForm(kForm);
    game->Advance(0.35s);
    KeepScreenshot(game->Screenshot(), "titbits-coming-in");
    game->Advance(kIntro);
    EXPECT_TRUE(Shown(Chip(2, "Select")));
    EXPECT_TRUE(Shown(Chip(1, "Normal")));
    EXPECT_EQ(game->Text(Card(3, "Lock/Root/LockText")), "Unlocks at favor level 5");
}

// A failed list leaves the page as it was before the clip, and the screen can still be left and opened again.
TEST_F(TitbitsPage, AFailedListLeavesTheIntroLook) {
    localServer->Stop(SIGTERM);
    game->Open(kForm, UserDataArray{3, 0});
    game->WaitForm(kForm);
    Settle();
    game->Advance(kIntro);
    EXPECT_FLOAT_EQ(AlphaOf(kPage + std::string("/Scroll View/Viewport/Content")), 0);
    EXPECT_FLOAT_EQ(AlphaOf(kPage + std::string("/Bg_Left")), 0);
    EXPECT_FALSE(game->Toasts().empty());
    EXPECT_EQ(log.Take("Couldn't connect to server"), 1);
    Leave();

    localServer->Start();
    OpenPage();
    EXPECT_FLOAT_EQ(AlphaOf(kPage + std::string("/Scroll View/Viewport/Content")), 1);
    EXPECT_TRUE(Shown(Card(1, "UnLock")));
}

// In this copy of the tables there are only two characters, Theo has seven titbits for six cards, and the first that
// he can buy is his third.
class TitbitsPageTables : public TitbitsPage {
protected:
    void SetUp() override {
        const Path tables = Path(REELPATH_GAME_DIR) / "Assets/GameMain/Res/DataTables";
        std::string characters;
        std::istringstream all(ReadFile(tables / "Character.json"));
        for (std::string line; std::getline(all, line);) {
            if (line.starts_with(R"({"Id": 1,)") || line.starts_with(R"({"Id": 2,)")) characters += line + "\n";
        }
        WriteTable("Character", characters);
        std::string titbits;
        for (int sort = 1; sort <= 7; ++sort) {
            titbits += fmt::format(
                R"({{"Id": {}, "character": 2, "sort": {}, "name": 82021, "video": "titbit_theo_apprentice", )"
                R"("picture": "Titbit/theo_apprentice", "unlock": {}, "unlockPay": 10}})"
                "\n",
                200 + sort, sort, sort == 3 ? 1 : 9);
        }
        titbits += R"({"Id": 101, "character": 1, "sort": 1, "name": 81021, "video": "titbit_mina_drill", )"
                   R"("picture": "Titbit/mina_drill", "unlock": 1, "unlockPay": 10})"
                   "\n";
        WriteTable("Titbits", titbits);
        Begin();
    }
};

TEST_F(TitbitsPageTables, FewerCharactersAndMoreTitbitsThanCardsShowWhatFits) {
    OpenPage();
    EXPECT_TRUE(Shown(Chip(2)));
    for (int k = 3; k <= 5; ++k) EXPECT_FALSE(Shown(Chip(k))) << k;
    EXPECT_TRUE(Shown(Card(1, "UnLock")));
    EXPECT_FALSE(Shown(Card(2)));

    // Switching draws all of Theo's cards that the row has, with his count of titbits.
    game->Click(Chip(2, "Normal"));
    game->Step(2);
    for (int k = 1; k <= 6; ++k) EXPECT_TRUE(Shown(Card(k))) << k;
    EXPECT_TRUE(Shown(Card(3, "UnLock")));
    EXPECT_EQ(game->Text(kPage + std::string("/Progress/Count/Total")), "7");
    KeepScreenshot(game->Screenshot(), "titbits-six-cards");

    // Opened again at Theo, the row scrolls to the third card, the first that he can buy.
    Leave();
    OpenPage();
    EXPECT_NEAR(Widgets::Find(kPage + std::string("/Scroll View")).Require<ScrollView>().NormalizedPosition().x, 0.43f,
                0.01f);
}

TEST_F(TitbitsPage, ThePageLooksFinishedInEveryLanguage) {
    ClaimTheFirstAchievement();
    for (const Language language : {Language::English, Language::ChineseSimplified, Language::ChineseTraditional,
                                    Language::Japanese, Language::Korean}) {
        SCOPED_TRACE(LanguageName(language));
        SetLanguage(language);
        OpenPage();
        ExpectLabelsFit(kForm, fmt::format("titbits-{}", LanguageName(language)));
        if (language == Language::English) {
            game->Click(Chip(2, "Normal"));
            game->Step(2);
            ExpectLabelsFit(kForm, "titbits-theo-en");
        }
        Leave();
    }
}

// Against a server that a test scripts: Mina's and Theo's first titbits are both bought and not yet watched.
class TitbitsPageOfAScriptedServer : public UnstartedGameTest {
protected:
    void SetUp() override {
        UseBareForm("PlayVideoForm");
        server.Answer("list_titbit", Data(R"({"titbits":[{"id":101,"status":2},{"id":201,"status":2}]})"));
        Start();
        SignIn();
        Settle();
        SetLanguage(Language::English);
        game->Open(kForm, UserDataArray{3, 0});
        game->WaitForm(kForm);
        game->Advance(kIntro);
    }
};

// The player chooses another character while the server opens a titbit: the card now shows that character's titbit,
// which is still new.
TEST_F(TitbitsPageOfAScriptedServer, AnOpeningThatAnswersLateLeavesAnotherCharactersCardNew) {
    ASSERT_TRUE(game->IsShown(Card(1, "Normal/Root/New")));
    const HeldReply opening = server.Hold("open_titbit");
    game->Click(Card(1, "Normal"));
    game->WaitUntil([&] { return opening.HasArrived(); }, "the opening");
    game->Click(Chip(2, "Normal"));
    game->Step(2);
    ASSERT_TRUE(game->IsShown(Card(1, "Normal/Root/New")));
    opening.Release();
    game->WaitForm("PlayVideoForm");
    EXPECT_EQ(Model().GetCharacterTitbitsState(1, 101), v1::Titbit::UNLOCK_OPEN);
    EXPECT_TRUE(Widgets::Find(Card(1, "Normal/Root/New")).IsActive());
}

TEST(TitbitsRules, FacesPricesProgressAndLocating) {
    EXPECT_EQ(TitbitFaceFor(0), TitbitFace::Lock);
    EXPECT_EQ(TitbitFaceFor(1), TitbitFace::UnLock);
    EXPECT_EQ(TitbitFaceFor(2), TitbitFace::Normal);
    EXPECT_EQ(TitbitFaceFor(3), TitbitFace::Normal);
    EXPECT_EQ(TitbitFaceFor(4), TitbitFace::None);
    EXPECT_EQ(TitbitFaceFor(-1), TitbitFace::None);

    EXPECT_EQ(TitbitCostText(30, 10), "<color=red>30</color>");
    EXPECT_EQ(TitbitCostText(30, 30), "<color=#FFF0BC>30</color>");
    EXPECT_EQ(TitbitCostText(30, 50), "<color=#FFF0BC>30</color>");

    EXPECT_FLOAT_EQ(TitbitsProgressValue(1, 3), 1.f / 3);
    EXPECT_FLOAT_EQ(TitbitsProgressValue(0, 0), 0);

    const std::pair<int, std::optional<float>> places[] = {{-1, std::nullopt}, {0, 0.f}, {1, 0.f},         {2, 0.43f},
                                                           {3, 0.86f},         {4, 1.f}, {5, std::nullopt}};
    for (const auto& [index, position] : places) EXPECT_EQ(TitbitsLocatePosition(index), position) << index;
}

}  // namespace
}  // namespace reelpath
