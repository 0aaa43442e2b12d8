// Shows a run of sprites, one after another, in the image beside it. Every call works on a hidden object too; the
// frames move only while it is shown and not held.
#pragma once

#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/system/Signal.h"

namespace reelpath {

class UGUISpriteAnimation : public Component {
public:
    // Every sprite of that resource folder.
    void SetSpriteFrames(std::string_view path);
    int FrameCount() const { return static_cast<int>(SpriteFrames.size()); }

    // Shows a frame without moving the run there.
    void SetSprite(int idx);

    // From the first frame.
    void Play(bool nativeSize = false);
    void Rewind() { Play(false); }
    // From the present frame.
    void PlayReverse();
    void Pause() { IsPlaying = false; }
    void Resume() { IsPlaying = true; }
    // Goes back to the first frame.
    void Stop();

    std::vector<SpritePtr> SpriteFrames;
    // An upper limit: the time left over at each step is dropped.
    float FPS = 5;
    bool IsPlaying = false;
    bool Foward = true;
    bool Loop = false;
    // The image takes each sprite's size.
    bool bNativeSize = false;

    // When a forward run that does not loop has passed its last frame.
    Signal<> OnPlayEnd;

private:
    void Update() override;
    void GoTo(int frame);

    int mCurFrame = 0;
    // Seconds since the last step.
    float mDelta = 0;
};

}  // namespace reelpath
