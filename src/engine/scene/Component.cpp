/*
 * Derives the life-cycle calls from two conditions, whether the component is enabled and whether
 * its object is shown.
 */
#include "engine/scene/Component.h"

#include "engine/anim/Routines.h"
#include "engine/scene/Scene.h"
#include "engine/system/Log.h"

namespace reelpath {

RectTransform& Component::Rect() const {
    return object_->Rect();
}

void Component::SetEnabled(bool enabled) {
    // Before it has an object, a component only stores the flag.
    if (Changes::Relayout(enabled_, enabled) && object_) Synchronize();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object_->IsShown()) return {};
    return Routines::Get().Start(*this, std::move(routine));
}

void Component::Synchronize() {
    // The flag is set before the call, so Awake is not repeated even if it throws.
    if (object_->IsShown() && !std::exchange(awake_, true)) Log::Guarded([this] { Awake(); });

    const bool running = enabled_ && object_->IsShown();
    // Without a change of state, neither handler runs.
    if (std::exchange(running_, running) == running) return;
    if (running) Scene::Get().Schedule(*this);
    Log::Guarded([&] { running ? OnEnable() : OnDisable(); });
}

}  // namespace reelpath
