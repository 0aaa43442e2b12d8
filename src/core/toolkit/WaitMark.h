// Shows that a screen is waiting for something: its object's child "Mark" comes once a wait has lasted `delay` seconds
// and goes as soon as the wait is over, so that quick answers show nothing.
#pragma once

#include <functional>
#include <optional>

#include "engine/scene/SceneObject.h"

namespace reelpath {

class WaitMark : public Component {
public:
    WaitMark() = default;
    // A copy of a screen (a page turn, a picture of it) shows no wait of its own.
    WaitMark(const WaitMark& source) : Component(source), delay(source.delay), mark_(source.mark_) {}

    // Whether the screen waits now; none is never.
    std::function<bool()> isWaiting;
    // In seconds of unscaled time.
    float delay = 1;

private:
    void Awake() override;
    void OnDisable() override;
    void Update() override;
    void SetShown(bool shown);

    Ref<SceneObject> mark_;
    // When the present wait began.
    std::optional<double> since_;
};

}  // namespace reelpath
