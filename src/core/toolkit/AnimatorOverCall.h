// Tells the AnimatorOverCallMgr whenever a clip of the animator beside it ends. AnimatorExtend adds it.
#pragma once

#include "engine/anim/Animator.h"

namespace reelpath {

class AnimatorOverCall : public Component {
public:
    // Drops its callbacks here and not in OnDestroy, which an object that was never shown does not get.
    ~AnimatorOverCall() override;

    // The animator's own, listening from now on.
    static AnimatorOverCall& Of(Animator& animator);

    void OverCall();

private:
    Subscription clipEnds_;
};

}  // namespace reelpath
