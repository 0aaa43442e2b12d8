/*
 * Passes an animator's clip ends on to the manager, with its own address as the key.
 */
#include "core/toolkit/AnimatorOverCall.h"

#include "core/toolkit/AnimatorOverCallMgr.h"

namespace reelpath {

AnimatorOverCall::~AnimatorOverCall() {
    // A leftover entry could fall to a later relay at the same address.
    AnimatorOverCallMgr::Instance().Remove(*this);
}

AnimatorOverCall& AnimatorOverCall::Of(Animator& animator) {
    auto& relay = animator.Object().GetOrAdd<AnimatorOverCall>();
    relay.clipEnds_ = animator.onClipEnd.Subscribe([&relay] { relay.OverCall(); });
    return relay;
}

void AnimatorOverCall::OverCall() {
    // The state is read before any callback can play another.
    AnimatorOverCallMgr::Instance().Raise(*this, Object().Require<Animator>().State());
}

}  // namespace reelpath
