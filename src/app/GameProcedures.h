// Hands the game's procedures to the state machine beside it, anew with each load of the first scene.
#pragma once

#include "app/ProcedureMain.h"
#include "core/procedure/ProcedureLaunch.h"
#include "core/procedure/ProcedureLogin.h"

namespace reelpath {

class GameProcedures : public Component {
private:
    void Awake() override {
        auto& machine = Object().Require<ProcedureComponent>();
        machine.AddProcedure(ProcedureId::Launch, std::make_unique<ProcedureLaunch>());
        machine.AddProcedure(ProcedureId::Login, std::make_unique<ProcedureLogin>());
        machine.AddProcedure(ProcedureId::Main, std::make_unique<ProcedureMain>());
    }
};

}  // namespace reelpath
