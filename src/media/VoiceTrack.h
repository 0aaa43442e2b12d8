// The spoken track of the shared player's clip, which bears the clip's name.
//
// It follows the player by itself, so a screen has nothing to call: it begins when a clip starts, stands still whenever
// the picture does, and is back in step after a seek and whenever the picture resumes, even after a StopManSound.
#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/video/VideoPlayer.h"

namespace reelpath {

class VoiceTrack : public Component {
public:
    // Ends the last clip's voice and begins that of the open one, if it has one and the user wants it.
    void PlayManSound();
    // Brings the voice to the picture's time, or stops it when the user's voice setting is off.
    void SetAudioClip();

    Ref<VideoPlayer> player;

private:
    void Awake() override;
    void Update() override;

    void OnMediaPlayerEvent(VideoEvent event);
    void Forget();
    void Load();

    // Empty when the clip has no voice.
    std::string name_;
    AudioClipPtr clip_;
    // Stays set after a failure, so that a damaged track is tried once.
    bool loading_ = false;
    // Tells a load that ends late from the present one.
    unsigned generation_ = 0;
    bool wasMoving_ = false;
    Subscription events_;
};

}  // namespace reelpath
