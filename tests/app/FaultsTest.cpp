// A short play on the local server that makes every call of the game, played once as it is, and then again once for
// each call and each way in which a request can fail, with the first request of that call failing so. After each
// failure the player finds a way back to the menu or the sign-in by what the screens show, and what the game then
// holds of the save is what the server holds.
#include <map>
#include <optional>
#include <set>

#include <fmt/ranges.h>

#include "collection/MemoryForm.h"
#include "core/AssetUtility.h"
#include "core/DataTableExtension.h"
#include "core/procedure/ProcedureLaunch.h"
#include "engine/http/HttpClient.h"
#include "engine/system/Application.h"
#include "media/MediaPlayerComponent.h"
#include "media/VideoUtility.h"
#include "net/WebReqMgr.h"
#include "support/FaultGate.h"
#include "support/LocalServerGame.h"
#include "support/Sample.h"

namespace reelpath {
namespace {

using namespace std::chrono_literals;

constexpr char kNewPassword[] = "Lantern-31";
constexpr char kPhone[] = "13800000000";
constexpr auto kPatience = 20s;
// A player who has pressed back this often and is still not out is stuck.
constexpr int kMostStepsBack = 12;
// Seconds for which a screen may show no way out.
constexpr int kPatienceForAWayBack = 6;
// The piano's options come at second 8 of its clip.
constexpr double kPianoOptions = 7.8;
// The end-of-chapter clip runs 2.3 s and its buttons fade in over the three seconds after it.
constexpr auto kChapterEndButtons = 5.5s;
// The chapter list's cards, and the collection's, come in within this.
constexpr auto kCardsIn = 1.5s;
constexpr char kFirstMark[] = "StorylineForm:Progress/Precent/Mark1/Reward";
// The sample's first achievement, which the first chapter reaches.
constexpr char kKeyholder[] = "MemoryForm:AchievementUI/Body/Grid/1";
constexpr char kClaim[] = "MemoryForm:AchievementUI/Tips/Root/Bottom/btn_get";
constexpr char kTipsClose[] = "MemoryForm:AchievementUI/Tips/Root/BtnClose";
constexpr char kTitbit[] = "MemoryForm:HighlightsUI/Scroll View/Viewport/Content/Card_1";
constexpr char kMoment[] = "MemoryForm:MemoryOfTVSeriesUI/Book/Page2/Right/Moment_1/Normal/Bg";
// Screens that close by themselves, or by the back key or a tap anywhere.
const std::set<std::string, std::less<>> kPopUps = {"AchievementReachForm", "FavorLevelUpForm", "RewardGetForm"};

// What the save shows of one thing. A higher rank is further on; a rank below 0 is no progress, only a value.
struct Shown {
    int rank = -1;
    std::string text;

    bool operator==(const Shown&) const = default;
};
using SaveShown = std::map<std::string, Shown>;

std::string Join(const std::vector<int>& numbers) {
    return fmt::format("{}", fmt::join(numbers, ","));
}

// What the game shows of the save, from its model.
SaveShown SaveOf(const PlayerDataModel& model) {
    SaveShown save;
    save["signed in"] = {.text = model.token.empty() ? "no" : "yes"};
    if (!model.userdata) return save;
    for (const DRStory& story : Table<DRStory>().GetAllDataRows()) {
        const int rank = model.IsStoryPassed(story.Id) ? 2 : model.IsStoryUnlock(story.Id) ? 1 : 0;
        save[fmt::format("story {}", story.Id)] = {rank, std::array{"locked", "unlocked", "passed"}[rank]};
    }
    for (const DRChapter& chapter : Table<DRChapter>().GetAllDataRows()) {
        const bool isOpen = model.IsChapterUnlock(chapter.Id);
        save[fmt::format("chapter {}", chapter.Id)] = {isOpen ? 1 : 0, isOpen ? "open" : "shut"};
        if (!isOpen) continue;
        save[fmt::format("chapter {} line", chapter.Id)] = {.text = Join(model.GetChapterCurLineNodes(chapter.Id))};
        std::vector<int> gears;
        for (const v1::ChapterRewardGear gear : model.GetChapterRewardGear(chapter.Id)) gears.push_back(gear);
        save[fmt::format("chapter {} rewards", chapter.Id)] = {static_cast<int>(gears.size()), Join(gears)};
    }
    save["roses"] = {.text = std::to_string(model.roseNum)};
    for (const DRCharacter& character : Table<DRCharacter>().GetAllDataRows()) {
        const int favor = model.GetCharacterFavor(character.Id);
        save[fmt::format("favor {}", character.Id)] = {favor, std::to_string(favor)};
        for (int moment = 1; moment <= character.moment.kCount; ++moment) {
            const int rank = model.IsMomentOpened(character.Id, moment)   ? 2
                             : model.IsMomentUnlock(character.Id, moment) ? 1
                                                                          : 0;
            save[fmt::format("moment {}.{}", character.Id, moment)] = {rank, std::to_string(rank)};
        }
    }
    for (const DRTitbits& titbit : Table<DRTitbits>().GetAllDataRows()) {
        if (const v1::Titbit* held = model.GetTitbitData(titbit.Id)) {
            save[fmt::format("titbit {}", titbit.Id)] = {held->status(), std::to_string(held->status())};
        }
    }
    return save;
}

class Faults : public UnstartedGameTest, public testing::WithParamInterface<std::tuple<Fault, int>> {
protected:
    // Stopped a play at the step whose request has failed.
    struct Struck {};

    Faults() {
        UseRealForm("LoginForm");
        UseRealForm("MenuForm");
        options.engine.window.size = {1280, 720};
        // The list's first item leads to the chapter's last story, so that a chapter ends within a few clips.
        std::string dramas = ReadFile(Path(REELPATH_GAME_DIR) / AssetUtility::GetDataTableAsset("Drama"));
        const std::string from = R"("videoId": "c1_list", "task": 1, "passNextId": 1051)";
        const size_t at = dramas.find(from);
        if (at != std::string::npos) {
            dramas.replace(at, from.size(), R"("videoId": "c1_list", "task": 1, "passNextId": 1101)");
        }
        WriteTable("Drama", dramas);

        UseLocalServer();
        log.Observe([this](std::string_view line) {
            if (gate) gate->OnClientLog(line);
        });
    }
    ~Faults() override {
        game.reset();
        program.reset();
        log.Observe({});
    }

    // One play by a new player, from the start of the game; with a fault, up to it and then back out.
    void Play(std::optional<std::pair<std::string, Fault>> fault) {
        account = fmt::format("p{}", ++players);
        password = sample::kPassword;
        fault_ = fault;
        isRecovering_ = false;
        // A gate of its own, since a late answer, once let go, lets all others go.
        game.reset();
        program.reset();
        gate.emplace(localServer->Url(), localServer->CertificateFile());
        options.server = gate->Url();
        // The clips come from the server itself.
        ReplaceFile(certificates / "both.pem",
                    ReadFile(gate->CertificateFile()) + ReadFile(localServer->CertificateFile()));
        options.engine.http.caFile = certificates / "both.pem";
        if (fault) gate->Arm(fault->first, fault->second);
        Model() = {};
        Start();
        std::any_cast<Ref<ProcedureLaunch>>(Bare("LaunchForm").data)->IsVideoComplete = true;
        game->WaitForm("LoginForm");
        try {
            for (const auto& [name, step] : Steps()) {
                SCOPED_TRACE(name);
                step_ = name;
                step();
            }
        } catch (const Struck&) {
        }
        if (Application::Get().IsQuitting()) {
            EXPECT_EQ(step_, "quit") << "the game quit by itself";
        }
        if (fault && !gate->HasStruck()) {
            // The calls of the end go as the game quits, which it does without waiting to hear how they went.
            ASSERT_TRUE(step_ == "quit" && Application::Get().IsQuitting())
                << "the fault never struck " << fault->first;
            fmt::print("{} failing {}: the game had quit\n", fault->first, FaultName(fault->second));
        }
        if (fault && fault->second == Fault::Late) {
            // The player acts while the answer is on its way, and then it comes.
            StepBack(3);
            gate->ReleaseLate();
            game->Advance(1s);
        }
        isRecovering_ = true;
        if (!Application::Get().IsQuitting()) {
            Settle();
            ASSERT_NO_FATAL_FAILURE(FindTheWayBack());
            // The save shows beyond the sign-in, so the player signs in again as a player does.
            if (game->Forms().back() == "LoginForm") {
                ASSERT_NO_FATAL_FAILURE(SignInAgain());
            }
        }
        ExpectTheSaveOfTheServer();
        game->Toasts();
        if (fault) {
            // The failures that the game logs as errors, as it should.
            for (const char* expected : {"error:", "erro: ", "返回数据异常", "cannot be read"}) log.Take(expected);
        }
    }

    using Step = std::pair<std::string_view, std::function<void()>>;
    std::vector<Step> Steps() {
        return {
            {"register", [&] { Register(); }},
            {"change the password", [&] { ChangePassword(); }},
            {"sign in", [&] { SignInByHand(); }},
            {"play the first chapter", [&] { PlayTheFirstChapter(); }},
            {"begin the next", [&] { BeginTheNextChapter(); }},
            {"the maps", [&] { OnTheMaps(); }},
            {"the collection", [&] { InTheCollection(); }},
            {"the settings", [&] { InTheSettings(); }},
            {"clear the save", [&] { ClearTheSave(); }},
            {"quit", [&] { QuitByHand(); }},
        };
    }

    // The fault has struck and the client has had its answer, or the held answer is on its way.
    bool HasStruck() const {
        return !isRecovering_ && gate->HasStruck() && (fault_->second == Fault::Late || HttpClient::Get().IsIdle());
    }
    void Await(const std::function<bool()>& isTrue, std::string_view what) {
        game->WaitUntil([&] { return isTrue() || (fault_ && HasStruck()); }, what, kPatience);
        if (fault_ && HasStruck()) throw Struck{};
    }
    void AwaitClip(std::string_view name) {
        Await(
            [&] {
                const VideoPlayer* player = GameManager::MediaPlayer().GetMediaPlayer();
                return player && player->HasStarted() && VideoUtility::ClipName(player->Location()) == name;
            },
            name);
    }
    void AwaitShown(std::string_view widget) {
        Await([&] { return game->IsShown(widget); }, widget);
    }
    void AwaitIdle() {
        Await([] { return HttpClient::Get().IsIdle(); }, "the server's answers");
        game->Step(2);
    }
    void SkipToTheEnd() { game->SharedPlayer().Seek(game->SharedPlayer().Duration() - 0.2); }

    void Register() {
        game->Click("LoginForm:btn_register");
        game->Type("LoginForm:Register/InputName", account);
        game->Type("LoginForm:Register/InputPassword", password);
        game->Type("LoginForm:Register/InputPhone", kPhone);
        game->Click("LoginForm:Register/btn_reg");
        AwaitIdle();
        AwaitShown(kSignIn);
    }
    void ChangePassword() {
        game->Click("LoginForm:btn_change");
        game->Type("LoginForm:ChangePsd/InputName", account);
        game->Type("LoginForm:ChangePsd/InputPassword_Old", password);
        game->Type("LoginForm:ChangePsd/InputPassword_New", kNewPassword);
        game->Click("LoginForm:ChangePsd/btn_psd");
        AwaitIdle();
        password = kNewPassword;
        AwaitShown(kSignIn);
    }
    void SignInByHand() {
        game->Type(kAccountInput, account);
        game->Type(kPasswordInput, password);
        game->Click(kSignIn);
        AwaitShown(kMenuStart);
        AwaitIdle();
    }
    void PlayTheFirstChapter() {
        game->Click(kMenuStart);
        AwaitClip("c1_arrival");
        SkipToTheEnd();
        AwaitClip("c1_ghost");
        game->SharedPlayer().Seek(kPianoOptions);
        AwaitShown(kFirstOption);
        game->Click(kFirstOption);
        AwaitClip("c1_list");
        SkipToTheEnd();
        AwaitClip("c1_soup");
        SkipToTheEnd();
        Await([] { return Widgets::TryFindForm("ChapterEndForm") != nullptr; }, "the chapter's end");
        AwaitIdle();
    }
    void BeginTheNextChapter() {
        // The buttons fade in after the chapter's last clip.
        game->Advance(kChapterEndButtons);
        CloseThePopUps();
        AwaitShown("ChapterEndForm:Btn_Next");
        game->Click("ChapterEndForm:Btn_Next");
        AwaitClip("c2_gloria");
        AwaitIdle();
        CloseThePopUps();
        game->Key("Escape");
        Await([] { return Widgets::TryFindForm("StorylineForm") != nullptr; }, "the map");
        AwaitIdle();
    }
    void OnTheMaps() {
        game->Click("StorylineForm:btn_return");
        Await([] { return Widgets::TryFindForm("ChapterForm") != nullptr; }, "the chapter list");
        game->Advance(kCardsIn);
        AwaitIdle();
        game->Click("ChapterForm:Scroll View/Viewport/Content/Cards/Chapter_1/small/Unlock/Pic");
        Await([] { return Widgets::TryFindForm("StorylineForm") != nullptr; }, "the first map");
        AwaitIdle();
        if (game->IsShown(kFirstMark)) {
            game->Click(kFirstMark);
            AwaitIdle();
            CloseThePopUps();
        }
        game->Click("StorylineForm:Progress/btn_favor");
        Await([] { return Widgets::TryFindForm("FavorEventForm") != nullptr; }, "the favor filter");
        game->Step();
        game->Click("FavorEventForm:Bg/Horizontal/Slot_1");
        game->Click("FavorEventForm:Bg/BtnConfirm");
        AwaitIdle();
        // The piano once more, which the line has passed: the game chooses it anew.
        game->Click("StorylineForm:**/Node/102/BigNode/Pic");
        AwaitClip("c1_ghost");
        AwaitIdle();
        game->Key("Escape");
        Await([] { return Widgets::TryFindForm("PlayForm") == nullptr; }, "the map again");
        AwaitIdle();
        ASSERT_TRUE(StepBack(kMostStepsBack));
    }
    void InTheCollection() {
        game->Click("MenuForm:BtnList/Btn_Remember");
        AwaitShown(kKeyholder);
        AwaitIdle();
        game->Advance(kCardsIn);
        const bool isClaimed = !game->IsShown(kKeyholder + std::string("/Normal"));
        game->Click(kKeyholder + std::string(isClaimed ? "/Finished/Icon" : "/Normal/Icon"));
        AwaitShown(kClaim);
        game->Click(kClaim);
        AwaitIdle();
        CloseThePopUps();
        if (game->IsShown(kTipsClose)) game->Click(kTipsClose);

        ChooseTab("btn_Titbits", "MemoryForm:HighlightsUI");
        AwaitIdle();
        game->Click(kTitbit + std::string("/UnLock"));
        AwaitShown(kTitbitsConfirm);
        game->Click(kTitbitsConfirm);
        AwaitIdle();
        AwaitShown(kTitbit + std::string("/Normal"));
        game->Click(kTitbit + std::string("/Normal"));
        Await([] { return Widgets::TryFindForm("PlayVideoForm") != nullptr; }, "the titbit");
        AwaitIdle();
        game->Key("Escape");
        game->Advance(1s);

        ChooseTab("btn_Memory", "MemoryForm:MemoryOfTVSeriesUI/Book");
        AwaitIdle();
        game->Click("MemoryForm:MemoryOfTVSeriesUI/Book/Page1/Left/BtnPreview");
        Await([] { return Widgets::TryFindForm("PhotoPreviewForm") != nullptr; }, "the portrait");
        AwaitIdle();
        game->Key("Escape");
        game->Advance(0.5s);
        game->Click(kMoment);
        Await([] { return Widgets::TryFindForm("PlayVideoForm") != nullptr; }, "the moment");
        AwaitIdle();
        ASSERT_TRUE(StepBack(kMostStepsBack));
    }
    void ChooseTab(std::string_view tab, std::string_view page) {
        game->Click(fmt::format("MemoryForm:**/{}", tab));
        Await(
            [&] {
                return game->IsShown(page) && !Widgets::FindForm("MemoryForm").Require<MemoryForm>().IsTurningPage();
            },
            page);
        game->Advance(kCardsIn);
    }
    void InTheSettings() {
        game->Click(kMenuSetup);
        AwaitShown("SettingForm:Root/Toggle_man");
        game->Click("SettingForm:Root/Toggle_man");
        AwaitIdle();
        game->Click(kSettingsClose);
        AwaitShown(kMenuStart);
    }
    // The cards of achievements, levels of favor and rewards, closed as a player closes them.
    void CloseThePopUps() {
        for (int card = 0; card < kMostStepsBack; ++card) {
            game->Advance(0.5s);
            const std::vector<std::string> forms = game->Forms();
            if (forms.empty() || !kPopUps.contains(forms.back())) return;
            if (const auto way = WayBackFrom(forms.back())) {
                game->Click(*way);
            } else {
                game->Key("Escape");
            }
        }
    }
    // With either password, since a failed change may have kept the first. Not at all when the account was never
    // made.
    void SignInAgain() {
        for (const char* each : {kNewPassword, sample::kPassword}) {
            password = each;
            game->Type(kAccountInput, account);
            game->Type(kPasswordInput, password);
            game->Click(kSignIn);
            Settle();
            game->Step(3);
            Settle();
            game->Toasts();
            if (game->Forms().back() != "LoginForm") break;
        }
        log.Take("code:1001");
        if (game->Forms().back() == "LoginForm") return;
        game->WaitUntil([&] { return IsOut(); }, "the menu", kPatience);
        Settle();
    }
    void ClearTheSave() {
        game->Click(kMenuClear);
        AwaitShown("MenuForm:ClearQuestion/Background/ButtonClear");
        game->Click("MenuForm:ClearQuestion/Background/ButtonClear");
        // The game starts again from its launch, and the player signs in to an empty save.
        Await([] { return Widgets::TryFindForm("LaunchForm") != nullptr; }, "the launch");
        std::any_cast<Ref<ProcedureLaunch>>(Bare("LaunchForm").data)->IsVideoComplete = true;
        AwaitShown(kSignIn);
        SignInByHand();
    }
    void QuitByHand() {
        StepBack(kMostStepsBack);
        game->Click("MenuForm:BtnList/Btn_EndGame");
        AwaitShown("DialogForm:**/ButtonGroup2/ButtonConfirm");
        game->Click("DialogForm:**/ButtonGroup2/ButtonConfirm");
        Await([] { return Application::Get().IsQuitting(); }, "the game to quit");
    }

    // The buttons by which a screen lets the player out, by their names in the layouts.
    static std::optional<std::string> WayBackFrom(std::string_view form) {
        for (const char* name : {"btn_return", "btn_Return", "Btn_Return", "btn_Close", "BtnClose", "Btn_close",
                                 "btn_back", "ButtonConfirm"}) {
            const std::string widget = fmt::format("{}:**/{}", form, name);
            if (const SceneObject* found = Widgets::TryFind(widget); found && Widgets::IsVisible(*found)) {
                try {
                    Widgets::PointToReach(widget);
                    return widget;
                } catch (const Error&) {
                }
            }
        }
        return std::nullopt;
    }
    bool IsOut() const {
        const std::vector<std::string> forms = game->Forms();
        if (forms.empty()) return false;
        return (forms.back() == "MenuForm" && game->IsShown(kMenuStart)) ||
               (forms.back() == "LoginForm" && game->IsShown(kSignIn));
    }
    // Up to `most` screens back, by the way each shows, towards the menu or the sign-in; false if it is not reached.
    bool StepBack(int most) {
        int waited = 0;
        for (int step = 0; step < most && !Application::Get().IsQuitting(); ++step) {
            if (IsOut()) return true;
            const std::vector<std::string> forms = game->Forms();
            const std::string top = forms.empty() ? "" : forms.back();
            if (top.empty()) {
                // Between the sign-in and the menu the game waits for the save, with nothing to press.
            } else if (top == "LaunchForm") {
                std::any_cast<Ref<ProcedureLaunch>>(Bare("LaunchForm").data)->IsVideoComplete = true;
            } else if (const auto way = WayBackFrom(top)) {
                game->Click(*way);
            } else if (kPopUps.contains(top)) {
                game->Key("Escape");
            } else if (Widgets::TryFind(top + ":Video")) {
                // Controls over a clip come with a tap.
                game->Click(top + ":Video");
            } else if (++waited <= kPatienceForAWayBack) {
                // Buttons that fade in, or a screen still opening.
                --step;
            } else {
                ADD_FAILURE() << top << " shows no way back";
                KeepScreenshot(game->Screenshot(), fmt::format("faults-no-way-back-{}", top));
                game->Key("Escape");
            }
            game->Advance(1s);
        }
        return IsOut();
    }
    void FindTheWayBack() {
        if (!StepBack(kMostStepsBack))
            FAIL() << "no way back from " << fmt::format("{}", fmt::join(game->Forms(), ", "));
    }

    // What the game shows against what the server gives a client that asks afresh.
    void ExpectTheSaveOfTheServer() {
        // At the sign-in the game shows no save.
        const bool atSignIn = !Application::Get().IsQuitting() && game->Forms().back() == "LoginForm";
        const SaveShown shown = atSignIn ? SaveShown{} : SaveOf(Model());
        // A game that has quit asks no more; another start of it does.
        if (Application::Get().IsQuitting()) Start();
        if (!AskTheServerAfresh()) {
            EXPECT_LE(shown.size(), 1u) << "a save shown for an account that the server lacks";
            return;
        }
        const SaveShown held = SaveOf(Model());
        const std::string failed = fault_ ? fault_->first : "";
        // A report changes nothing, so its failure must leave the save as a play without failures does. Another call
        // that fails may leave the game behind the server, never ahead of it; the roses stay exact unless the server
        // acted on a request whose answer was lost, or the save's own fetch failed.
        const bool isExact = !fault_ || failed.starts_with("/reportapi");
        // The answer to a clear was lost after the server had cleared: the game shows the save it held until it asks
        // again, as it cannot know.
        if (fault_ && fault_->second == Fault::Cut && failed.ends_with("clear_file")) return;
        const bool rosesExact =
            isExact || (fault_->second != Fault::Cut && !failed.ends_with("user/data") && !failed.ends_with("login"));
        for (const auto& [key, value] : shown) {
            if (key == "signed in") continue;
            const auto there = held.find(key);
            if (there == held.end()) {
                ADD_FAILURE() << key << " is shown as " << value.text << " but the server holds nothing of it";
                continue;
            }
            // The game asks for the lists of moments and titbits again when it shows them.
            const bool isList = key.starts_with("moment") || key.starts_with("titbit");
            if (key == "roses" ? rosesExact : isExact && !isList) {
                EXPECT_EQ(value.text, there->second.text) << key;
            } else {
                EXPECT_LE(value.rank, there->second.rank)
                    << key << " is shown as " << value.text << ", further than the server's " << there->second.text;
            }
        }
    }

    // Signs in as the player with a client of its own, and fetches the whole save. False if the server knows no such
    // player.
    bool AskTheServerAfresh() {
        WebReqMgr& client = *WebReqMgr::Instance();
        std::optional<UserLoginData> user;
        for (const char* each : {kNewPassword, sample::kPassword}) {
            client.ReqLogin({.type = "PASSWORD", .userPassword = {{account, each}}, .baseParams = {AppType::Pc}},
                            [&](int, const std::string& data) { user = UserLoginData::Read(data); });
            Settle();
            if (user) break;
        }
        game->Toasts();
        log.Take("code:1001");
        if (!user) return false;
        Model() = {};
        Model().SignIn(user->token, user->userId);
        client.GetUserData([&] { client.GetUnlockChapter({}, {}); });
        client.GetMomentListData();
        client.GetTitbitListData({});
        client.GetFavor({});
        Settle();
        return true;
    }

    TemporaryFolder certificates;
    std::optional<FaultGate> gate;
    std::string account;
    std::string password;
    int players = 0;

private:
    std::optional<std::pair<std::string, Fault>> fault_;
    std::string_view step_;
    bool isRecovering_ = false;
};

// Each case takes every fifth call, so that the cases can run side by side.
constexpr int kSlices = 5;

TEST_P(Faults, EachCallFailingLeavesAWayBackAndTheSaveOfTheServer) {
    const auto [fault, slice] = GetParam();
    ASSERT_NO_FATAL_FAILURE(Play(std::nullopt));
    std::vector<std::string> calls;
    for (const std::string& call : gate->Calls()) {
        if (std::ranges::find(calls, call) == calls.end()) calls.push_back(call);
    }
    // By name, since requests that go together may arrive in either order.
    std::ranges::sort(calls);
    fmt::print("{} calls: {}\n", calls.size(), fmt::join(calls, " "));
    for (size_t k = slice; k < calls.size(); k += kSlices) {
        SCOPED_TRACE(fmt::format("{} failing: {}", calls[k], FaultName(fault)));
        Play(std::pair{calls[k], fault});
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWay, Faults,
                         testing::Combine(testing::Values(Fault::Refused, Fault::Cut, Fault::Unauthorized,
                                                          Fault::TooManyRequests, Fault::ServerError, Fault::Garbage,
                                                          Fault::ExpiredToken, Fault::UnknownCode, Fault::Late),
                                          testing::Range(0, kSlices)),
                         [](const auto& info) {
                             return fmt::format("{}_{}", FaultName(std::get<0>(info.param)),
                                                std::get<1>(info.param) + 1);
                         });

}  // namespace
}  // namespace reelpath
