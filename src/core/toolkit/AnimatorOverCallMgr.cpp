#include "core/toolkit/AnimatorOverCallMgr.h"

#include <utility>

namespace reelpath {

void AnimatorOverCallMgr::SetOnce(const AnimatorOverCall& source, std::string state, std::function<void()> action) {
    Calls& calls = calls_[&source];
    calls.awaitedState = std::move(state);
    calls.once = std::move(action);
}

void AnimatorOverCallMgr::SetPersistent(const AnimatorOverCall& source, Callback callback) {
    calls_[&source].persistent = std::move(callback);
}

void AnimatorOverCallMgr::Raise(const AnimatorOverCall& source, std::string state) {
    // Both are taken out first, since either may play the next clip and set others.
    Calls& calls = calls_[&source];
    const auto once = std::exchange(calls.once, nullptr);
    const Callback persistent = calls.persistent;
    if (once && state == calls.awaitedState) once();
    if (persistent) persistent(state);
}

}  // namespace reelpath
