// Passes a button's clicks on, but for those that come too soon after the last one passed on.
#pragma once

#include <cstdint>

#include "engine/ui/Button.h"

namespace reelpath {

class ButtonCooldownController : public Component {
public:
    // By default, the one beside this component.
    Ref<Button> button;
    // In seconds.
    float cooldownTime = 0.3f;

    Signal<> m_OnClick;

private:
    void Start() override;
    void OnClick();

    // In Unix milliseconds.
    std::int64_t lastTime = 0;
    Subscription clicks_;
};

}  // namespace reelpath
