#include "core/toolkit/ButtonCooldownController.h"

#include "core/GameUtility.h"

namespace reelpath {

void ButtonCooldownController::Start() {
    if (!button) button = Object().Require<Button>();
    clicks_ = button->onClick.Subscribe([this] { OnClick(); });
}

void ButtonCooldownController::OnClick() {
    const std::int64_t now = GameUtility::GetTimeStampToMilliseconds();
    // A system clock that was set back must not lock the button until it has caught up.
    if (now >= lastTime && cooldownTime * 1000 > static_cast<float>(now - lastTime)) return;
    lastTime = now;
    m_OnClick.Emit();
}

}  // namespace reelpath
