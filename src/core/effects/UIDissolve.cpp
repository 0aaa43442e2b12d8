#include "core/effects/UIDissolve.h"

namespace reelpath {

void UIDissolve::SetUp() {
    const float factor = EffectFactor();
    if (Apply("UIDissolve")) SetEffectFactor(factor);
}

}  // namespace reelpath
