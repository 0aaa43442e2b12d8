/*
 * Moves every running tween from the clock rather than by adding up steps, so a late frame lands
 * where it should. Update works out the seconds since a tween's start and hands them to MoveTo,
 * which plays out finished loops and leaves the rest to MoveWithinLoop. That applies the eased
 * progress and calls MoveTo on the steps of a sequence in turn. Callbacks may kill a tween or lose
 * its target at any point, so IsOver is asked again after they run.
 */
#include "engine/anim/Tweens.h"

#include <algorithm>
#include <utility>

#include "engine/system/Clock.h"
#include "engine/system/Log.h"

namespace reelpath {

bool TweenState::MoveTo(double time) {
    time -= delay;
    if (time + Clock::kTolerance < 0) return false;
    // The callback is taken out before it runs, so later frames and later loops do not run it
    // again.
    if (const auto once = std::exchange(begin, nullptr)) once();

    // Each loop that this frame finishes is played to its end, so that no callback of a sequence is skipped.
    bool finished = false;
    // With a duration of 2, 3 loops and a time of 5, loops 0 and 1 are played out here and the
    // last line moves loop 2 to 1 second. A negative loop count is never reached, so such a tween
    // goes on until it is killed; a duration of 0 ends after one pass, or this would not return.
    while (!IsOver() && !finished && time + Clock::kTolerance >= (loop_ + 1) * duration) {
        MoveWithinLoop(duration);
        finished = ++loop_ == loops || duration <= 0;
        if (finished) break;
        step_ = 0;
        stepStart_ = 0;
        for (const auto& step : steps) step->Rewind();
    }
    if (!finished && !IsOver()) MoveWithinLoop(time - loop_ * duration);

    if (onUpdate && !IsOver()) onUpdate();
    if (finished && onComplete && !IsOver()) onComplete();
    return finished;
}

void TweenState::MoveWithinLoop(double time) {
    if (apply) {
        const float progress = duration > 0 ? static_cast<float>(time / duration) : 1;
        // Odd loops run the same curve in reverse: a quarter of the way through loop 1, the ease
        // gets 0.75.
        const bool backwards = loopType == LoopType::Yoyo && loop_ % 2 == 1;
        apply(Eased(ease, backwards ? 1 - progress : progress));
    }
    // One call can pass several steps. With steps of 1 and 2 seconds, a time of 1.5 finishes the
    // first and moves the second to 0.5. A killed step is passed over but still takes up its
    // length, so those after it keep their times.
    for (; step_ < steps.size() && !IsOver(); ++step_) {
        TweenState& step = *steps[step_];
        if (!step.IsOver() && !step.MoveTo(time - stepStart_)) break;
        stepStart_ += step.Length();
    }
}

void TweenState::Rewind() {
    loop_ = 0;
}

std::shared_ptr<TweenState> Tweens::Add(SceneObject& target, double seconds) {
    const auto& tween = running_.emplace_back(std::make_shared<TweenState>());
    tween->target = target;
    tween->duration = seconds;
    tween->startTime = Clock::Get().Time();
    tween->startFrame = Clock::Get().Frame();
    return tween;
}

void Tweens::KillWithin(const SceneObject& root) {
    for (const auto& tween : running_) {
        if (tween->target && tween->target->IsWithin(root)) tween->killed = true;
    }
}

size_t Tweens::CountWithin(const SceneObject& root) const {
    return std::ranges::count_if(running_, [&](const auto& tween) {
        return !tween->IsOver() && !tween->inSequence && tween->target->IsWithin(root);
    });
}

void Tweens::Update() {
    const Clock& clock = Clock::Get();
    // By index, because a callback may add tweens.
    for (size_t i = 0; i < running_.size(); ++i) {
        // This refers to the tween itself, not to its slot in the vector, so it stays valid when a
        // callback's Add makes the vector grow.
        TweenState& tween = *running_[i];
        if (tween.IsOver() || tween.inSequence || tween.startFrame == clock.Frame()) continue;
        // A held tween's start moves with the clock, so that it goes on from where it stood.
        if (tween.target->IsHeld()) {
            tween.startTime += clock.DeltaTime();
            continue;
        }
        bool finished = true;  // so is one whose callback throws
        Log::Guarded([&] { finished = tween.MoveTo(clock.Time() - tween.startTime); });
        tween.killed |= finished;
    }
    // Tweens in a sequence leave the list because the sequence's steps own and move them.
    std::erase_if(running_, [](const auto& tween) { return tween->IsOver() || tween->inSequence; });
}

}  // namespace reelpath
