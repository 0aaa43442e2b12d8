// Plays a clip between two callbacks. It waits on its own object, so hiding that drops the second one.
#pragma once

#include <functional>
#include <string>

#include "engine/anim/Animator.h"

namespace reelpath {

class AnimationUtil : public Component {
public:
    using Action = std::function<void()>;

    // Either action may be empty. A missing clip is logged, and `endAct` does not run. An earlier call goes on to
    // its own end.
    void PlayAnimation(Animator& animation, std::string clipName, Action startAct, Action endAct);

    // Drops the `endAct` of the last call. The clip itself plays on.
    void StopAniCoroutine() { routine_.Stop(); }

private:
    RoutineHandle routine_;
};

}  // namespace reelpath
