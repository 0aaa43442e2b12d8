/*
 * Ties callbacks to an animator through the AnimatorOverCall on its object, which serves the
 * manager as their key.
 */
#include "core/toolkit/AnimatorExtend.h"

#include "core/toolkit/AnimatorOverCall.h"

namespace reelpath::AnimatorExtend {

void Play(Animator& animator, const std::string& state, std::function<void()> action) {
    if (!animator.HasState(state)) {
        if (action) action();
        return Log::Error("没有：{}State", state);
    }
    // Set before playing, so that the action is in place whenever the clip ends.
    AnimatorOverCallMgr::Instance().SetOnce(AnimatorOverCall::Of(animator), state, std::move(action));
    animator.Play(state);
}

void AddOverCall(Animator& animator, AnimatorOverCallMgr::Callback callback) {
    AnimatorOverCallMgr::Instance().SetPersistent(AnimatorOverCall::Of(animator), std::move(callback));
}

void RemoveOverCall(Animator& animator) {
    // Get rather than Of, as an animator without a relay has no callback to remove.
    if (const auto* relay = animator.Object().Get<AnimatorOverCall>()) {
        AnimatorOverCallMgr::Instance().SetPersistent(*relay, nullptr);
    }
}

}  // namespace reelpath::AnimatorExtend
