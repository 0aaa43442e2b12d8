// Tweens change a value over scaled time. Each begins by itself in the next frame and dies with its target.
#pragma once

#include <functional>
#include <memory>

#include "engine/anim/Ease.h"
#include "engine/scene/SceneObject.h"

namespace reelpath {

class CanvasGroup;
class Graphic;
struct TweenState;

enum class LoopType { Restart, Yoyo };

// A handle. Letting go of it leaves the tween running; every call on a finished tween does nothing.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}
    // A copied object has no tweens, so its handles are empty.
    Tween(const Tween&) {}
    Tween(Tween&&) noexcept = default;
    Tween& operator=(Tween&&) noexcept = default;

    // The default is out-quad.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween OnUpdate(std::function<void()> action) const;
    Tween OnComplete(std::function<void()> action) const;

    bool IsActive() const;

    // Stops where it is, without the completion callback.
    void Kill() const;

protected:
    friend class Sequence;

    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<TweenState> state_;
};

// Tweens, waits and callbacks one after another. Looping starts the whole row again.
class Sequence : public Tween {
public:
    explicit Sequence(SceneObject& target);

    // Takes over a tween that was made in this frame and does not loop.
    Sequence& Append(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> action);
};

// `begin` runs when the delay is over; `apply` gets the eased progress from 0 to 1.
Tween TweenProgress(SceneObject& target, float seconds, std::function<void()> begin, std::function<void(float)> apply);

// From whatever `get` gives when the tween begins.
template <class T, class Getter, class Setter>
Tween TweenTo(SceneObject& target, Getter get, Setter set, T to, float seconds) {
    const auto from = std::make_shared<T>();
    return TweenProgress(
        target, seconds, [=] { *from = get(); }, [=](float t) { set(Lerp(*from, to, t)); });
}

Tween TweenValue(SceneObject& target, float from, float to, float seconds, std::function<void(float)> set);
Tween TweenPosition(SceneObject& target, Vec2 anchoredPosition, float seconds);
Tween TweenScale(SceneObject& target, Vec3 scale, float seconds);
Tween TweenColor(Graphic& target, Color color, float seconds);
Tween TweenAlpha(Graphic& target, float alpha, float seconds);
Tween TweenAlpha(CanvasGroup& target, float alpha, float seconds);

// Kills the tweens of this object and of all below it.
void KillTweens(const SceneObject& root);

}  // namespace reelpath
