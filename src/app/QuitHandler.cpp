/*
 * Lets a quit through at once when no one is signed in. Otherwise it cancels the request, sends
 * the exit report and starts a timer; whichever finishes first signs out and asks to quit again,
 * and that second request passes because allowQuitting is set by then.
 */
#include "app/QuitHandler.h"

#include "engine/system/Clock.h"
#include "net/PlayerDataModel.h"
#include "net/WebReqMgr.h"

namespace reelpath {

constexpr double kLongestWaitSeconds = 3;
constexpr std::chrono::milliseconds kTimeForSignOut{300};

QuitHandler::QuitHandler()
    : quitRequests_(
          Application::Get().onQuitRequested.Subscribe([this](QuitRequest& request) { OnApplicationQuit(request); })) {}

QuitHandler::~QuitHandler() {
    if (signingOut_) HttpClient::Get().Linger(kTimeForSignOut);
}

void QuitHandler::OnApplicationQuit(QuitRequest& request) {
    if (PlayerDataModel::Instance().token.empty()) allowQuitting = true;
    if (!allowQuitting) {
        // Gone once the program has begun to end: there is no one left to tell.
        WebReqMgr* client = WebReqMgr::Instance();
        if (!client) {
            allowQuitting = true;
        } else {
            request.cancelled = true;
            DelayedQuit(*client);
        }
    }
    Log::Info("OnApplicationQuit");
}

void QuitHandler::DelayedQuit(WebReqMgr& client) {
    client.ReportExit([this] {
        Log::Info("The game wants to quit ReportExit callback");
        SignOutAndQuit();
    });
    client.StartRoutine(StopWaitingLater());
}

// In unscaled time, since the game may be paused.
Routine QuitHandler::StopWaitingLater() {
    const double deadline = Clock::Get().UnscaledTime() + kLongestWaitSeconds;
    // The tolerance lets a frame that falls a hair short of the deadline count as having reached
    // it.
    co_await Until([deadline] { return Clock::Get().UnscaledTime() + Clock::kTolerance >= deadline; });
    SignOutAndQuit();
}

void QuitHandler::SignOutAndQuit() {
    // Both the report's answer and the timer end up here, and only the first goes on. With an
    // answer after 1 s, the timer's call at 3 s returns at this line.
    if (std::exchange(allowQuitting, true)) return;
    if (WebReqMgr* client = WebReqMgr::Instance()) {
        client->ReqLoginOut();
        signingOut_ = true;
    }
    Application::Get().RequestQuit();
}

}  // namespace reelpath
