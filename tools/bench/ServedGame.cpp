/*
 * Brings the game up against the local server and signs a new player in, so that a benchmark
 * starts from the menu. The constructor has a fixed order: the folder is changed first, because
 * server and game are both started on it, and the server comes before the game, which needs its
 * address and certificate. All waiting goes through RunUntil, which hands over to the driver under
 * a stepped clock and otherwise runs the frames itself.
 */
#include "bench/ServedGame.h"

#include "bench/Bench.h"
#include "core/GameManager.h"
#include "core/procedure/ProcedureLaunch.h"
#include "core/procedure/ProcedureLogin.h"
#include "net/PlayerDataModel.h"
#include "net/WebReqMgr.h"
#include "playtest/Widgets.h"

namespace reelpath::bench {
namespace {

constexpr double kPatienceSeconds = 30;

template <class Procedure>
Procedure* Current() {
    // Null while a procedure of another type is the current one.
    return dynamic_cast<Procedure*>(GameManager::Procedure().CurrentProcedure());
}

}  // namespace

ServedGame::ServedGame(Clock::Mode clock, const std::function<void(const GameFolder&)>& change, const Path& videos) {
    change(gameFolder_);
    server_.emplace(gameFolder_.Get(), serverData_.Get(), videos);
    Options options{OffscreenOptions(data_, clock), server_->Url()};
    options.engine.gameFolder = gameFolder_.Get();
    options.engine.http.caFile = server_->CertificateFile();
    game_.emplace(options);
    if (clock == Clock::Mode::Stepped) driver_.emplace(game_->GetEngine());
    GoToMenu();
}

bool ServedGame::IntroHasPicture() {
    const SceneObject* player = Widgets::TryFind("LaunchForm:MediaPlayer");
    return player && player->Require<VideoPlayer>().HasPicture();
}

void ServedGame::RunUntil(std::string_view what, const std::function<bool()>& isTrue) {
    if (driver_) return driver_->WaitUntil(isTrue, what);
    // Asks before the first frame too, so a condition that already holds costs no frame.
    for (const double start = WallSeconds(); !isTrue(); GetEngine().RunFrame()) {
        if (WallSeconds() - start > kPatienceSeconds) throw Error("gave up waiting for {}", what);
    }
}

void ServedGame::Settle() {
    RunUntil("the server", [] { return HttpClient::Get().IsIdle(); });
}

// The sign-in goes straight to the server, since the login screen's own way is the one-click platform sign-in.
void ServedGame::GoToMenu() {
    RunUntil("the intro", IntroHasPicture);
    Current<ProcedureLaunch>()->IsVideoComplete = true;
    RunUntil("the login screen", [] { return Widgets::TryFindForm("LoginForm"); });
    Settle();

    const std::string name = "bench", password = "Lantern-30";
    WebReqMgr::Instance()->ReqRegister({.username = name, .password = password}, {});
    // The account has to exist before the sign-in asks for it.
    Settle();
    WebReqMgr::Instance()->ReqLogin(
        {.type = "PASSWORD", .userPassword = {{name, password}}, .baseParams = {AppType::Pc}},
        [](int, const std::string& data) {
            const UserLoginData user = UserLoginData::Read(data);
            PlayerDataModel::Instance().SignIn(user.token, user.userId);
            // The answer comes during a later frame, when the login procedure may no longer be the
            // current one.
            if (auto* login = Current<ProcedureLogin>()) login->IsLoginSuccess = true;
        });
    RunUntil("the menu", [] { return Widgets::TryFindForm("MenuForm"); });
    Settle();
}

}  // namespace reelpath::bench
