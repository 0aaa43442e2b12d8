// Base of the game's three phases. An override of OnEnter calls this class's first.
#pragma once

#include <string_view>

#include "engine/system/Log.h"
#include "framework/ProcedureComponent.h"

namespace reelpath {

enum class ProcedureId { Launch, Login, Main };

class GameProcedureBase : public ProcedureBase {
protected:
    explicit GameProcedureBase(std::string_view className) : className_(className) {}

    void OnInit(ProcedureComponent& owner) override { ProcedureOwner = owner; }
    void OnEnter() override { Log::Info("GameProcedureBase ===> Enter {0}", className_); }

    Ref<ProcedureComponent> ProcedureOwner;

private:
    std::string_view className_;
};

}  // namespace reelpath
