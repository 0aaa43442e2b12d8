/*
 * Runs the start action, the clip and the end action as one routine that waits for the clip's
 * length.
 */
#include "core/toolkit/AnimationUtil.h"

namespace reelpath {
namespace {

// The parameters are values, since the routine outlives the call that started it.
Routine PlayClip(Ref<Animator> animation, std::string clipName, AnimationUtil::Action startAct,
                 AnimationUtil::Action endAct) {
    if (startAct) startAct();
    animation->Play(clipName);
    // By now `startAct` has run, even for a missing clip.
    if (!animation->HasState(clipName)) co_return;
    co_await Seconds(animation->Length(clipName));
    if (endAct) endAct();
}

}  // namespace

void AnimationUtil::PlayAnimation(Animator& animation, std::string clipName, Action startAct, Action endAct) {
    routine_ = StartRoutine(PlayClip(animation, std::move(clipName), std::move(startAct), std::move(endAct)));
}

}  // namespace reelpath
