// Callbacks for the end of an animator's clips.
#pragma once

#include "core/toolkit/AnimatorOverCallMgr.h"
#include "engine/anim/Animator.h"

namespace reelpath::AnimatorExtend {

// Runs `action` once when the state's clip ends, unless another has taken its place by then. A missing state is
// logged, and the action runs at once.
void Play(Animator& animator, const std::string& state, std::function<void()> action);

// One callback for the end of every clip; a second replaces the first.
void AddOverCall(Animator& animator, AnimatorOverCallMgr::Callback callback);
void RemoveOverCall(Animator& animator);

}  // namespace reelpath::AnimatorExtend
