// The phase from the sign-in to the end of the run.
#pragma once

#include "core/procedure/GameProcedureBase.h"

namespace reelpath {

class ProcedureMain : public GameProcedureBase {
public:
    ProcedureMain() : GameProcedureBase("ProcedureMain") {}

private:
    void OnEnter() override;
};

}  // namespace reelpath
