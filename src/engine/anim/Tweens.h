// Keeps the running tweens and moves them on once a frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/system/Service.h"

namespace reelpath {

// A tween, or a sequence of them when it has steps.
struct TweenState {
    bool IsOver() const { return killed || !target; }
    double Length() const { return delay + duration; }

    // Moves to `time` seconds after the start, which never goes back, and tells whether that is past the end.
    bool MoveTo(double time);
    void Rewind();

    Ref<SceneObject> target;
    std::function<void()> begin;
    std::function<void(float)> apply;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::vector<std::shared_ptr<TweenState>> steps;
    double duration = 0;
    double delay = 0;
    double startTime = 0;
    std::uint64_t startFrame = 0;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    int loops = 1;
    bool killed = false;
    bool inSequence = false;

private:
    void MoveWithinLoop(double time);

    std::int64_t loop_ = 0;
    size_t step_ = 0;
    double stepStart_ = 0;
};

class Tweens : public Service<Tweens> {
public:
    std::shared_ptr<TweenState> Add(SceneObject& target, double seconds);
    void KillWithin(const SceneObject& root);
    // The tweens still running on this object and on all below it.
    size_t CountWithin(const SceneObject& root) const;
    void Update();

private:
    std::vector<std::shared_ptr<TweenState>> running_;
};

}  // namespace reelpath
