// Keeps, for each animated object, the callbacks that wait for the end of its clips.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/Singleton.h"

namespace reelpath {

class AnimatorOverCall;

class AnimatorOverCallMgr : public Singleton<AnimatorOverCallMgr> {
public:
    // Gets the name of the state whose clip has ended.
    using Callback = std::function<void(const std::string&)>;

    // Each replaces the one before; an empty function leaves none.
    void SetOnce(const AnimatorOverCall& source, std::string state, std::function<void()> action);
    void SetPersistent(const AnimatorOverCall& source, Callback callback);

    void Remove(const AnimatorOverCall& source) { calls_.erase(&source); }
    void Raise(const AnimatorOverCall& source, std::string state);

private:
    struct Calls {
        std::string awaitedState;
        std::function<void()> once;
        Callback persistent;
    };

    std::map<const AnimatorOverCall*, Calls> calls_;
};

}  // namespace reelpath
