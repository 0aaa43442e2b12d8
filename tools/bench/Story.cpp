// The real game with the local server: how soon the intro shows, and the gap between two clips of a story.

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "app/Game.h"
#include "bench/Bench.h"
#include "core/AssetUtility.h"
#include "core/procedure/ProcedureLaunch.h"
#include "core/procedure/ProcedureLogin.h"
#include "engine/system/Application.h"
#include "media/MediaPlayerComponent.h"
#include "media/VideoUtility.h"
#include "net/PlayerDataModel.h"
#include "net/WebReqMgr.h"
#include "playtest/Widgets.h"
#include "support/GameFolder.h"
#include "support/LocalServer.h"

namespace reelpath::bench {
namespace {

constexpr std::string_view kShownMark = "the-picture-is-shown";
constexpr int kGaps = 21;
constexpr int kFirstStory = 101;
constexpr int kFirstExtraId = 9001;

double Median(std::vector<double> figures) {
    std::ranges::sort(figures);
    return figures[figures.size() / 2];
}

void RunUntil(Engine& engine, std::string_view what, const std::function<bool()>& isTrue) {
    for (const double start = WallSeconds(); !isTrue(); engine.RunFrame()) {
        if (WallSeconds() - start > 30) throw Error("gave up waiting for {}", what);
    }
}

bool IntroHasPicture() {
    const SceneObject* player = Widgets::TryFind("LaunchForm:MediaPlayer");
    return player && player->Require<VideoPlayer>().HasPicture();
}

// From starting the command until it prints the mark, so that its shutdown does not count. None when it never does.
std::optional<double> MsUntilShown(const std::string& command) {
    const double start = WallSeconds();
    FILE* output = popen(command.c_str(), "r");
    if (!output) return std::nullopt;
    std::optional<double> time;
    for (char line[512]; std::fgets(line, sizeof line, output);) {
        if (!time && std::string_view(line).starts_with(kShownMark)) time = (WallSeconds() - start) * 1000;
    }
    pclose(output);
    return time;
}

void StartUp() {
    constexpr std::string_view kWhat = "start to the intro's first picture";
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        return Skip(kWhat, "no display; try xvfb-run -s '-screen 0 1920x1080x24'");
    }
    // Through the environment, the paths need no quoting.
    setenv("BENCH_PROGRAM", std::filesystem::read_symlink("/proc/self/exe").c_str(), true);
    setenv("BENCH_INTRO", (Application::DefaultGameFolder() / "Media" / DecryptVideo::GetVideoPath("CG")).c_str(),
           true);
    const std::string mpv =
        fmt::format(R"(mpv --no-config --vo=gpu --gpu-sw=yes --ao=null --quiet --no-input-terminal --length=0.5 )"
                    R"(--term-playing-msg={} "$BENCH_INTRO" 2>&1)",
                    kShownMark);

    std::vector<double> theirs, ours;
    for (int run = 0; run < 7; ++run) {
        const std::optional<double> time = MsUntilShown(mpv);
        if (!time) return Skip(kWhat, "mpv is absent or fails");
        theirs.push_back(*time);
        const std::optional<double> own = MsUntilShown(R"("$BENCH_PROGRAM" --intro)");
        if (!own) throw Error("the intro does not show");
        ours.push_back(*own);
    }
    Note(kWhat, Median(ours), "ms");
    Report("start to the intro's first picture, over mpv's time", Median(ours) - Median(theirs), 300, "ms");
}

// Puts a run of plain stories, with the sample's clips, after the sample's first one.
void LengthenStory(const GameFolder& folder) {
    const std::string storyTable = AssetUtility::GetDataTableAsset("Story");
    const std::string dramaTable = AssetUtility::GetDataTableAsset("Drama");
    std::string stories = ReadFile(folder / storyTable);
    std::string dramas = ReadFile(folder / dramaTable);

    const size_t firstLine = dramas.find('\n');
    nlohmann::json drama = ParseJson(dramas.substr(0, firstLine));
    const int onward = drama.at("passNextId");
    drama["passNextId"] = kFirstExtraId;
    drama.erase("reward");
    dramas.replace(0, firstLine, drama.dump());

    for (int i = 0, id = kFirstExtraId; i < kGaps; ++i, ++id) {
        drama.update({{"Id", id},
                      {"storyId", id},
                      {"videoId", i % 2 ? "c1_switch" : "c1_list"},
                      {"passNextId", i + 1 < kGaps ? id + 1 : onward}});
        dramas += drama.dump() + '\n';
        stories += fmt::format(R"({{"Id":{0},"chapter":1,"type":2,"relativeId":{0}}})", id) + '\n';
    }
    folder.Write(storyTable, stories);
    folder.Write(dramaTable, dramas);
}

template <class Procedure>
Procedure* Current() {
    return dynamic_cast<Procedure*>(GameManager::Procedure().CurrentProcedure());
}

void GoToMenu(Engine& engine) {
    const auto settle = [&] { RunUntil(engine, "the server", [] { return HttpClient::Get().IsIdle(); }); };
    RunUntil(engine, "the intro", IntroHasPicture);
    Current<ProcedureLaunch>()->IsVideoComplete = true;
    RunUntil(engine, "the login screen", [] { return Widgets::TryFindForm("LoginForm"); });
    settle();

    const std::string name = "bench", password = "Lantern-30";
    WebReqMgr::Instance()->ReqRegister({.username = name, .password = password}, {});
    settle();
    WebReqMgr::Instance()->ReqLogin(
        {.type = "PASSWORD", .userPassword = {{name, password}}, .baseParams = {AppType::Pc}},
        [](int, const std::string& data) {
            const UserLoginData user = UserLoginData::Read(data);
            PlayerDataModel::Instance().SignIn(user.token, user.userId);
            if (auto* login = Current<ProcedureLogin>()) login->IsLoginSuccess = true;
        });
    RunUntil(engine, "the menu", [] { return Widgets::TryFindForm("MenuForm"); });
    settle();
}

void BetweenClips() {
    const GameFolder gameFolder;
    LengthenStory(gameFolder);
    const TemporaryFolder data, serverData;
    const LocalServer server(gameFolder.Get(), serverData.Get());
    Options options{OffscreenOptions(data, Clock::Mode::Real), server.Url()};
    options.engine.gameFolder = gameFolder.Get();
    options.engine.http.caFile = server.CertificateFile();
    Game game(options);
    Engine& engine = game.GetEngine();
    GoToMenu(engine);

    VideoPlayer& player = *GameManager::MediaPlayer().GetMediaPlayer();
    UIExtension::OpenUIForm(UIFormId::PlayForm, kFirstStory);
    RunUntil(engine, "the first clip", [&] { return player.HasStarted(); });

    // The last picture first shows for its own time, up to the clip's end; only what follows is waiting. Each moment is
    // taken once the frame in which it falls has been drawn.
    std::vector<double> gaps, waits;
    int blackFrames = 0;
    while (gaps.size() < kGaps) {
        const std::string clip = player.Location();
        player.Seek(player.Duration() - 1);
        int shown = 0;
        double lastShown = 0;
        bool hasEnded = false;
        std::optional<double> ended;
        const Subscription endWatch = player.onEvent.Subscribe(
            [&](VideoEvent event) { hasEnded |= event == VideoEvent::FinishedPlaying && player.Location() == clip; });
        // Asked once after each frame has been drawn.
        RunUntil(engine, "the next clip", [&] {
            blackFrames += !player.HasPicture();
            const int now = player.GetStatistics().shownPictures;
            if (player.Location() != clip) return now > 0;
            if (std::exchange(shown, now) != now) lastShown = WallSeconds();
            if (hasEnded && !ended) ended = WallSeconds();
            return false;
        });
        if (!ended) throw Error("the clip {} did not end before the next one began", clip);
        gaps.push_back((WallSeconds() - lastShown) * 1000);
        waits.push_back((WallSeconds() - *ended) * 1000);
    }
    Report("a clip's last picture to the next one's first, median", Median(gaps), 100, "ms");
    Note("a clip's last picture to the next one's first, longest", std::ranges::max(gaps), "ms");
    Note("a clip's end to the next one's first picture, median", Median(waits), "ms");
    Report("black frames between a story's clips", blackFrames, 0, "");
}

}  // namespace

void ShowIntro() {
    const TemporaryFolder data;
    Options options{OffscreenOptions(data, Clock::Mode::Real)};
    options.engine.window.offscreen = false;
    options.engine.window.size = {};
    Game game(options);
    RunUntil(game.GetEngine(), "the intro", IntroHasPicture);
    fmt::print("{}\n", kShownMark);
    std::fflush(stdout);
}

void Story() {
    StartUp();
    BetweenClips();
}

}  // namespace reelpath::bench
