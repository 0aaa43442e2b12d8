// Owns the one video player that the play and replay screens share, and keeps its master volume and mute.
// It is reached as GameManager::MediaPlayer().
#pragma once

#include "core/GameManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/video/VideoPlayer.h"
#include "media/VoiceTrack.h"

namespace reelpath {

class MediaPlayerComponent : public Component {
public:
    // The child "MediaPlayer", with the saved master volume and mute applied; null when there is none.
    VideoPlayer* GetMediaPlayer();

    // These four use the player that GetMediaPlayer last found.
    bool IsPlaying() const { return mediaPlayer && mediaPlayer->IsPlaying(); }
    bool IsPaused() const { return mediaPlayer && mediaPlayer->IsPaused(); }
    void Play();
    void Pause();

    // Also sets the volume of the sound group "Sound", so that the voice goes with the picture's sound.
    void SetVolume(float volume);
    float GetVolume();
    // Leaves the sound groups alone.
    void SetMute(bool mute);
    bool IsMute();

    VoiceTrack& Voice() const { return Object().Require<VoiceTrack>(); }

    // Closes the media, which cancels a request under way, and stops the voice track.
    void CloseMediaAndAudio();

private:
    VideoPlayer* StoredPlayer() { return mediaPlayer ? mediaPlayer.Get() : GetMediaPlayer(); }

    Ref<VideoPlayer> mediaPlayer;
};

}  // namespace reelpath
