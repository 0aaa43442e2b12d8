/*
 * Keeps clips by state name and poses objects from the one being played. Play sets the start time
 * and the first pose; Update then poses for the time since, sends the events that are due, and
 * ends or restarts the clip. A listener may call Play or Stop during an Update, so that method
 * holds its own pointer to the clip and compares run_ after each signal it sends for an event.
 */
#include "engine/anim/Animator.h"

#include "engine/system/Clock.h"
#include "engine/system/Resources.h"

namespace reelpath {

void Animator::AddState(std::string_view declaration) {
    const size_t equals = declaration.find('=');
    // Without '=', npos + 1 wraps to 0 and the name is the whole text, so "Panels/open" becomes
    // the state "open".
    const std::string_view name = declaration.substr(equals + 1);
    const auto clip = Resources::Get().LoadClip(name);
    if (!clip) throw Error("there is no clip \"{}\"", name);
    for (const AnimationClip::Track& track : clip->tracks) Object().Find(track.path);
    states_[std::string(equals == name.npos ? name.substr(name.rfind('/') + 1) : declaration.substr(0, equals))] = clip;
}

float Animator::Length(std::string_view state) const {
    const auto found = states_.find(state);
    return found == states_.end() ? 0 : found->second->length;
}

void Animator::Play(std::string_view state) {
    const auto found = states_.find(state);
    if (found == states_.end()) return Log::Error("{} has no animation state \"{}\"", Object().Path(), state);
    state_ = state;
    playing_ = found->second;
    startTime_ = Clock::Get().Time();
    nextEvent_ = 0;
    ++run_;
    Pose(*found->second, 0);
}

void Animator::OnEnable() {
    if (!autoPlay.empty()) Play(autoPlay);
}

void Animator::Pose(const AnimationClip& clip, float time) {
    for (const AnimationClip::Track& track : clip.tracks) {
        if (SceneObject* object = Object().TryFind(track.path)) track.apply(*object, track.ValueAt(time));
    }
}

void Animator::Update() {
    const auto clip = playing_;
    if (!clip) return;
    const auto time = static_cast<float>(Clock::Get().Time() - startTime_ + Clock::kTolerance);
    const auto isSameRun = [this, run = run_] { return playing_ && run == run_; };

    Pose(*clip, time);
    while (isSameRun() && nextEvent_ < clip->events.size() && clip->events[nextEvent_].time <= time) {
        // The index moves on before the listener runs, so a Play from there, which sets it to 0,
        // is not undone.
        onEvent.Emit(clip->events[nextEvent_++].name);
    }
    if (!isSameRun() || time < clip->length) return;

    if (clip->loops) {
        // Adds the length instead of taking the present time: a 1 s run noticed at 1.03 s leaves
        // the next one 0.03 s in.
        startTime_ += clip->length;
        nextEvent_ = 0;
    } else {
        // Before the signal, so that a clip started by a listener keeps playing.
        Stop();
    }
    onClipEnd.Emit();
}

}  // namespace reelpath
