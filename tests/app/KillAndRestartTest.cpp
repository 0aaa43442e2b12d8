// The game and the local server each as a process of its own, as a player's machine runs them, killed in the middle of
// a story and started again on the same folders.
#include <map>
#include <optional>
#include <thread>

#include <nlohmann/json.hpp>

#include "api/Envelope.h"
#include "api/Json.h"
#include "api/Messages.h"
#include "core/ServerAPI.h"
#include "engine/http/HttpClient.h"
#include "engine/system/Background.h"
#include "net/AccountRecords.h"
#include "support/Checks.h"
#include "support/LocalServer.h"
#include "support/PlaytestProcess.h"
#include "support/Sample.h"

namespace reelpath {
namespace {

using nlohmann::json;
using testing::IsEmpty;

constexpr char kSettingsTitle[] = "SettingForm:Root/Title";

// The sample's first chapter: 101 leads to 102, whose first option leads to 103 and whose second to 104, and both of
// those lead to 105.
constexpr int kGhostStory = 102;
constexpr int kLanternStory = 105;
const std::map<int, std::string> kClipOfStory = {
    {101, "c1_arrival"}, {102, "c1_ghost"}, {103, "c1_list"}, {104, "c1_switch"}, {105, "c1_lantern"}};

// Words of the Japanese table, as the game shows them.
constexpr char kSettingsInJapanese[] = "設定";
constexpr char kContinueInJapanese[] = "つづきから";

// Seconds of game time, for waits that span a clip and a request or two.
constexpr int kClipPatience = 60;

// What `tree` tells of one path: its screen rectangle and text.
json Part(const json& tree, std::string_view path) {
    for (const json& part : tree) {
        if (part.value("path", "") == path) return part;
    }
    return {};
}

// UNLOCK, PASS or FAIL; none for a story that the save does not hold.
std::optional<v1::StoryStatus> StatusOf(const v1::GetDataResp& save, int story) {
    for (const v1::Story& record : save.storys()) {
        if (record.story_id() == story) return record.status();
    }
    return std::nullopt;
}

// The player's save as the server itself answers it, asked by a client of the test's own.
class SaveOnTheServer {
public:
    explicit SaveOnTheServer(const LocalServer& server)
        : server_(server), client_({.caFile = server.CertificateFile()}, REELPATH_GAME_DIR) {}

    v1::GetDataResp Get() {
        if (token_.empty()) {
            const UserLogin login{.type = "PASSWORD",
                                  .userPassword = UserPassword{sample::kAccount, sample::kPassword},
                                  .baseParams = {AppType::Pc}};
            token_ = UserLoginData::Read(Post(Const::ServerAPI::Login, login.ToJson())).token;
        }
        return ReadJson<v1::GetDataResp>(Post(Const::ServerAPI::GetUserData, "{}"));
    }

private:
    std::string Post(Const::ServerAPI::Endpoint call, std::string body) {
        HttpRequest request{.method = HttpRequest::Method::Post,
                            .url = server_.Url() + std::string(call.path),
                            .body = std::move(body)};
        request.headers = {{"Content-Type", "application/json"}};
        if (!token_.empty()) request.headers.emplace_back("Authorization", "Bearer " + token_);
        std::optional<HttpResponse> response;
        client_.Send(request, [&](const HttpResponse& reply) { response = reply; });
        // The client's own time-outs end this.
        for (; !response; background_.Deliver()) std::this_thread::sleep_for(1ms);
        const std::optional<ResponseData> envelope = ReadEnvelope(response->body);
        if (!envelope || envelope->code != 0) throw Error("{} failed: {}", call.path, response->body);
        return envelope->data;
    }

    const LocalServer& server_;
    Background background_;
    HttpClient client_;
    std::string token_;
};

class KillAndRestart : public testing::Test {
protected:
    // A returning player on a machine with a keyring finds the account filled in; without one, types it again.
    enum class Keyring { Kept, None };

    void TearDown() override {
        if (game && game->IsRunning()) ExpectNoErrors();
    }

    void StartGame(Keyring keyring) {
        if (game && game->IsRunning()) ExpectNoErrors();
        std::vector<std::string> environment;
        if (keyring == Keyring::Kept) {
            environment = {"SECRET_BACKEND=file", "SECRET_FILE_TEST_PATH=" + (keyringFolder / "test.keyring").string(),
                           "SECRET_FILE_TEST_PASSWORD=for tests"};
        }
        game.emplace(std::vector<std::string>{"--game", REELPATH_GAME_DIR, "--data", gameData.Get().string(),
                                              "--server", server.Url(), "--ca-file", server.CertificateFile().string(),
                                              "--size", "1280x720"},
                     environment);
        game->Do("wait-form LaunchForm");
        // On the first start the skip button comes only after a while.
        game->Do(fmt::format("wait-shown {} {}", kSkipIntro, kClipPatience));
        game->Do(fmt::format("click {}", kSkipIntro));
        game->Do("wait-form LoginForm");
    }

    void Register() {
        game->Do("click LoginForm:btn_register");
        game->Do(fmt::format("type LoginForm:Register/InputName {}", sample::kAccount));
        game->Do(fmt::format("type LoginForm:Register/InputPassword {}", sample::kPassword));
        game->Do("click LoginForm:Register/btn_reg");
        game->Do(fmt::format("wait-shown {}", kSignIn));
        EXPECT_EQ(game->Do("toasts"), R"(["Account created. Sign in to play."])");
        SignIn();
    }

    void TypeAndSignIn() {
        game->Do(fmt::format("type {} {}", kAccountInput, sample::kAccount));
        game->Do(fmt::format("type {} {}", kPasswordInput, sample::kPassword));
        SignIn();
    }

    void SignIn() {
        game->Do(fmt::format("click {}", kSignIn));
        game->Do("wait-form MenuForm");
        game->Do(fmt::format("wait-shown {}", kMenuStart));
    }

    // The settings screen as the menu opens it, which loads every control from what is stored.
    json OpenSettings() {
        game->Do(fmt::format("click {}", kMenuSetup));
        game->Do(fmt::format("wait-shown {}", kSettingsTitle));
        // Clear of every control, so that no hover look gets into the tree.
        game->Do("hover SettingForm:Root");
        return json::parse(game->Do("tree SettingForm"));
    }
    void CloseSettings() {
        game->Do("click SettingForm:Root/Btn_close");
        game->Do(fmt::format("wait-shown {}", kMenuStart));
    }

    std::string Text(std::string_view widget) { return json::parse(game->Do(fmt::format("text {}", widget))); }

    void Play() {
        game->Do(fmt::format("click {}", kMenuStart));
        game->Do("wait-form PlayForm");
    }
    void WaitClip(int story) { game->Do(fmt::format("wait-clip {} {}", kClipOfStory.at(story), kClipPatience)); }
    void ChooseOption(const char* option) {
        game->Do(fmt::format("wait-shown {} {}", option, kClipPatience));
        game->Do(fmt::format("click {}", option));
    }

    void ExpectNoErrors() {
        EXPECT_THAT(game->Errors(), IsEmpty());
        EXPECT_EQ(game->Do("toasts"), "[]");
    }

    TemporaryFolder serverData;
    TemporaryFolder gameData;
    TemporaryFolder keyringFolder;
    LocalServer server{REELPATH_GAME_DIR, serverData.Get()};
    SaveOnTheServer save{server};
    std::optional<PlaytestProcess> game;
};

TEST_F(KillAndRestart, TheNextStartContinuesAtTheLastConfirmedStoryWithTheSettingsAsSet) {
    StartGame(Keyring::Kept);
    Register();
    const json defaults = OpenSettings();
    game->Do("click SettingForm:Root/ToggleGroup_Language/Toggle_JPN");
    game->Do("drag SettingForm:Root/Slider_video/Rail/Handle -200 0");
    game->Do("drag SettingForm:Root/Slider_music/Rail/Handle 150 0");
    // Stored for this player only.
    game->Do("click SettingForm:Root/Toggle_man");
    CloseSettings();
    const json set = OpenSettings();
    CloseSettings();
    EXPECT_EQ(Part(set, "Root/Title").value("text", ""), kSettingsInJapanese);
    for (const char* changed :
         {"Root/Slider_video/Rail/Handle", "Root/Slider_music/Rail/Handle", "Root/Toggle_man/Icon"}) {
        EXPECT_NE(Part(set, changed)["rect"], Part(defaults, changed)["rect"]) << changed;
    }

    // Through a passed story and a chosen branch, into the middle of a story that the server has confirmed.
    Play();
    WaitClip(101);
    WaitClip(kGhostStory);
    ChooseOption(kSecondOption);
    WaitClip(104);
    WaitClip(kLanternStory);
    game->Do("advance 3");
    ExpectNoErrors();
    game->Kill();
    server.Kill();

    server.Start();
    EXPECT_EQ(save.Get().last_play_story_id(), kLanternStory);
    StartGame(Keyring::Kept);
    // The keyring answers on a later frame.
    game->Do("advance 1");
    EXPECT_EQ(Text(kAccountInput), sample::kAccount);
    SignIn();
    EXPECT_EQ(Text(kMenuStart), kContinueInJapanese);
    EXPECT_EQ(OpenSettings(), set);
    CloseSettings();
    Play();
    game->Do(fmt::format("wait-clip {} 10", kClipOfStory.at(kLanternStory)));
}

// The game dies while its report of a chosen option waits unread in a frozen server. The server then either dies too,
// and never learns of the choice, or wakes and records it for a game that is gone.
class KillWhileAPassIsInFlight : public KillAndRestart, public testing::WithParamInterface<bool> {
protected:
    bool ServerAnswers() const { return GetParam(); }
};

// Of a tenth of a second, for the woken server to handle what waited.
constexpr int kTries = 100;

TEST_P(KillWhileAPassIsInFlight, TheNextStartShowsTheStoryThatTheServerHolds) {
    StartGame(Keyring::None);
    Register();
    Play();
    WaitClip(kGhostStory);
    game->Do(fmt::format("wait-shown {} {}", kSecondOption, kClipPatience));
    server.Pause();
    game->Do(fmt::format("click {}", kSecondOption));
    game->Do("advance 2");
    game->Kill();
    if (ServerAnswers()) {
        server.Resume();
        for (int tries = 0; tries < kTries && StatusOf(save.Get(), kGhostStory) != v1::PASS; ++tries) {
            std::this_thread::sleep_for(100ms);
        }
    }
    server.Kill();

    server.Start();
    const v1::GetDataResp held = save.Get();
    EXPECT_EQ(StatusOf(held, kGhostStory), ServerAnswers() ? v1::PASS : v1::UNLOCK);
    StartGame(Keyring::None);
    TypeAndSignIn();
    Play();
    WaitClip(held.last_play_story_id());
    // And the two go on from there as one: the other branch this time.
    ChooseOption(kFirstOption);
    WaitClip(103);
}

INSTANTIATE_TEST_SUITE_P(, KillWhileAPassIsInFlight, testing::Bool(),
                         [](const auto& info) { return info.param ? "ServerAnswersLater" : "ServerDiesToo"; });

}  // namespace
}  // namespace reelpath
