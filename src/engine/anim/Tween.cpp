/*
 * Builds tweens as states registered with Tweens, and gives out weak handles through which they
 * are changed. The ready-made tweens end in TweenProgress, which registers the state; the setters
 * reach it through With, which does nothing once the state is gone. A Sequence is itself a tween,
 * with a duration of 0 that grows with each step appended.
 */
#include "engine/anim/Tween.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace reelpath {

template <class Change>
Tween Tween::With(Change change) const {
    if (const auto state = state_.lock()) change(*state);
    // A new handle to the same state. Returning *this would copy it, and a copied Tween is empty,
    // so the rest of a chain of setters would have no effect.
    return Tween(state_);
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](TweenState& state) { state.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenState& state) { state.delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With([&](TweenState& state) {
        state.loops = count;
        state.loopType = type;
    });
}

Tween Tween::OnUpdate(std::function<void()> action) const {
    return With([&](TweenState& state) { state.onUpdate = std::move(action); });
}

Tween Tween::OnComplete(std::function<void()> action) const {
    return With([&](TweenState& state) { state.onComplete = std::move(action); });
}

bool Tween::IsActive() const {
    const auto state = state_.lock();
    return state && !state->IsOver();
}

void Tween::Kill() const {
    With([](TweenState& state) { state.killed = true; });
}

Sequence::Sequence(SceneObject& target) : Tween(Tweens::Get().Add(target, 0)) {}

Sequence& Sequence::Append(const Tween& tween) {
    const auto sequence = state_.lock();
    const auto step = tween.state_.lock();
    if (sequence && step) {
        step->inSequence = true;
        sequence->steps.push_back(step);
        // The length is read once, here, so a later change to the step does not reach the
        // sequence's duration. Set the step up before appending it.
        sequence->duration += step->Length();
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // A step without functions, which only takes up time. IsActive is asked first because the
    // target is read through the locked pointer, which is null once the state is gone.
    return IsActive() ? Append(TweenProgress(*state_.lock()->target, seconds, {}, {})) : *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> action) {
    if (!IsActive()) return *this;
    // A step of zero seconds that adds no motion; the action is its completion callback.
    return Append(TweenProgress(*state_.lock()->target, 0, {}, {}).OnComplete(std::move(action)));
}

Tween TweenProgress(SceneObject& target, float seconds, std::function<void()> begin, std::function<void(float)> apply) {
    const auto state = Tweens::Get().Add(target, seconds);
    // Either function may be empty, as for an interval, so whatever runs the state has to allow
    // for that.
    state->begin = std::move(begin);
    state->apply = std::move(apply);
    return Tween(state);
}

Tween TweenValue(SceneObject& target, float from, float to, float seconds, std::function<void(float)> set) {
    // Both ends are fixed at the call, whereas TweenTo reads its start when the tween begins. From
    // 10 to 20, an eased progress of 0.75 sets 17.5.
    return TweenProgress(target, seconds, {}, [=](float t) { set(Lerp(from, to, t)); });
}

// The lambdas below may hold their target plainly: a tween whose target has died is never run.

Tween TweenPosition(SceneObject& target, Vec2 anchoredPosition, float seconds) {
    // `rect` is a reference, so the [&] captures bind to the transform itself and stay valid after
    // this function returns. A local value captured that way would not.
    RectTransform& rect = target.Rect();
    return TweenTo(
        target, [&] { return rect.AnchoredPosition(); }, [&](Vec2 now) { rect.SetAnchoredPosition(now); },
        anchoredPosition, seconds);
}

Tween TweenScale(SceneObject& target, Vec3 scale, float seconds) {
    RectTransform& rect = target.Rect();
    return TweenTo(
        target, [&] { return rect.Scale(); }, [&](Vec3 now) { rect.SetScale(now); }, scale, seconds);
}

Tween TweenColor(Graphic& target, Color color, float seconds) {
    // Sets a whole color, alpha included, so a TweenAlpha running on the same graphic would
    // compete with it for the alpha.
    return TweenTo(
        target.Object(), [&] { return target.GetColor(); }, [&](Color now) { target.SetColor(now); }, color, seconds);
}

Tween TweenAlpha(Graphic& target, float alpha, float seconds) {
    return TweenTo(
        target.Object(), [&] { return target.GetColor().a; }, [&](float now) { target.SetAlpha(now); }, alpha, seconds);
}

Tween TweenAlpha(CanvasGroup& target, float alpha, float seconds) {
    return TweenTo(
        target.Object(), [&] { return target.Alpha(); }, [&](float now) { target.SetAlpha(now); }, alpha, seconds);
}

void KillTweens(const SceneObject& root) {
    // Tweens are found by the object they were registered on, which for a Graphic or a CanvasGroup
    // is its Object().
    Tweens::Get().KillWithin(root);
}

}  // namespace reelpath
