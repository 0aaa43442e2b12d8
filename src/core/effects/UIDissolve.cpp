#include "core/effects/UIDissolve.h"

#include "core/effects/UIDissolveType.h"
#include "engine/ui/LayoutTypes.h"

namespace reelpath {

void UIDissolve::SetUp() {
    const float factor = EffectFactor();
    if (Apply("UIDissolve")) SetEffectFactor(factor);
}

void AddUIDissolveType(LayoutTypes& types) {
    types.Add<UIDissolve>("UIDissolve");
}

}  // namespace reelpath
