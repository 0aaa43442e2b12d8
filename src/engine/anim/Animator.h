// Plays keyframe clips on its object and those below, one named state at a time, in scaled time.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/system/Signal.h"

namespace reelpath {

class Animator : public Component {
public:
    // "State=Folder/clip", or "Folder/clip" for a state named like the file. Throws an Error when the clip is missing
    // or names an object that is.
    void AddState(std::string_view declaration);

    bool HasState(std::string_view state) const { return states_.contains(state); }
    // 0 for an unknown state.
    float Length(std::string_view state) const;

    // Shows the state's first pose at once. An unknown state is logged and changes nothing.
    void Play(std::string_view state);
    // Leaves the objects as they are now.
    void Stop() { playing_.reset(); }
    bool IsPlaying() const { return playing_ != nullptr; }
    // The state that was played last.
    const std::string& State() const { return state_; }

    // A state that plays whenever the object is shown.
    std::string autoPlay;

    // With the name of a clip's event.
    Signal<const std::string&> onEvent;
    // At the end of each run of a clip, looping or not.
    Signal<> onClipEnd;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Update() override;
    void Pose(const AnimationClip& clip, float time);

    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> states_;
    std::string state_;
    std::shared_ptr<const AnimationClip> playing_;
    double startTime_ = 0;
    size_t nextEvent_ = 0;
    // Counts the calls of Play, so that an update notices when a listener has begun another clip.
    unsigned run_ = 0;
};

}  // namespace reelpath
