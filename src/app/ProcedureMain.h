// The phase from the sign-in to the end of the run. It fetches the player's save and opens the main menu.
#pragma once

#include "core/procedure/GameProcedureBase.h"
#include "engine/system/Signal.h"

namespace reelpath {

class ProcedureMain : public GameProcedureBase {
public:
    ProcedureMain() : GameProcedureBase("ProcedureMain") {}

private:
    void OnEnter() override;

    void FetchUserData();
    void FetchChapters();
    void OpenMenu();
    void OfferRetry();

    // Calls the step unless a restart has ended this procedure meanwhile.
    auto Later(void (ProcedureMain::*step)());

    Subscription retryOnDismissal_;
};

}  // namespace reelpath
