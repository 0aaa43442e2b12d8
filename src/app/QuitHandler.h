// Holds a signed-in player's quit back until the exit report has been answered, or has had its time.
#pragma once

#include "engine/anim/Routine.h"
#include "engine/system/Application.h"

namespace reelpath {

class WebReqMgr;

class QuitHandler {
public:
    QuitHandler();
    // Gives the sign-out a moment to leave.
    ~QuitHandler();

private:
    void OnApplicationQuit(QuitRequest& request);
    void DelayedQuit(WebReqMgr& client);
    Routine StopWaitingLater();
    void SignOutAndQuit();

    bool allowQuitting = false;
    bool signingOut_ = false;
    Subscription quitRequests_;
};

}  // namespace reelpath
