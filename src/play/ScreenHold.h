// Holds the play screen while something covers it: the settings screen, which pauses the screen, or a pop-up that came
// by itself (an achievement, a first favor level-up, and the portrait preview that a level-up opens). Whatever moves by
// itself under the screen then stands still: prompt rings, loading bars, banners and their waits. Under such a pop-up
// the clip holds too, so that nothing timed on it comes and goes unseen, and the screen takes no input; all of it goes
// on when the last pop-up has gone.
#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace reelpath {

class ScreenHold {
public:
    // `onCover`: a pop-up has just come over the screen.
    ScreenHold(Component& screen, std::function<void()> onCover);
    ScreenHold(const ScreenHold&) = delete;

    // Once a frame while the screen runs, and when it comes back from a pause. True while a pop-up covers it.
    bool Follow();
    bool IsCovered() const { return covered_; }

    // The framework has paused the screen, or resumed it. The settings screen sees to the clip itself.
    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }

    // A clip that starts under a pop-up waits for it too.
    void OnClipStarted();
    // The portrait preview has closed. True when it closed over this screen, whose hold puts the clip back as it found
    // it, so that nobody else may.
    bool TakePreviewClose();

    // The screen closes: nothing of it stays held, and the clip is left to the closing.
    void Release();

private:
    void HoldClip();
    void LetGoOfClip();
    void Apply();

    Component& screen_;
    std::function<void()> onCover_;
    bool paused_ = false;
    bool covered_ = false;
    // The hold paused a running clip, and plays it again when it lets go; a clip that stood still stays so.
    bool clipHeld_ = false;
    bool previewCovered_ = false;
};

}  // namespace reelpath
