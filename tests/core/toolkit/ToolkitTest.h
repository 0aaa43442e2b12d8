// An EngineTest whose layouts may name the adapters, the effects and the toolkit's components.
#pragma once

#include "core/toolkit/ToolkitTypes.h"
#include "support/EngineTest.h"

namespace reelpath {

class ToolkitTest : public EngineTest {
protected:
    ToolkitTest() { AddToolkitTypes(LayoutTypes::Get()); }
};

}  // namespace reelpath
