// The control bar, return button and cursor of a screen that shows the shared player, which get out of the picture's
// way by themselves. The play and replay screens each have one.
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/SceneObject.h"

namespace reelpath {

class PlayControls {
public:
    // In seconds.
    static constexpr float hidePlayCtrlTime = 3;

    // The paths of the bar and of the return button, below the form.
    explicit PlayControls(Component& form, std::string_view playCtrlPath = "Controls/PlayCtrl",
                          std::string_view returnPath = "Controls/btn_Close");
    PlayControls(const PlayControls&) = delete;

    bool IsPlayCtrlShown() const { return playCtrl->IsActive(); }
    bool IsReturnShown() const { return btn_Close->IsActive(); }

    void SetPlayCtrlDisplay(bool bShow);
    void SetReturnDisplay(bool bShow);
    void SetReturnHovered(bool hovered);
    // Also calls off a hiding that was due.
    void KeepReturnShown();

    // What these three show hides again after `hidePlayCtrlTime`.
    void SetPlayCtrlVisable(bool visable) { ShowForAWhile(hidePlayCtrl_, &PlayControls::SetPlayCtrlDisplay, visable); }
    void SetReturnVisable(bool visable) { ShowForAWhile(hideReturn_, &PlayControls::SetReturnDisplay, visable); }
    void SetMouseVisable(bool visable) { ShowForAWhile(hideMouse_, &PlayControls::SetMouseDisplay, visable); }

    // Once a frame: a pointer that has moved shows the cursor.
    void FollowPointer();
    void KeepMouseShown();
    // Hides the bar, shows the cursor, and calls off every hiding.
    void Reset();

    // Whenever the bar is shown or hidden, so that the buttons on it can settle their looks.
    std::function<void()> onPlayCtrlDisplay;
    // While it answers true, a shown bar and return button stay, so that a clip that the player has paused says so;
    // they hide `hidePlayCtrlTime` after it turns false.
    std::function<bool()> keepsShown;

private:
    using Display = void (PlayControls::*)(bool);

    void SetMouseDisplay(bool bShow);
    void ShowForAWhile(RoutineHandle& hiding, Display display, bool visable);
    Routine HideLater(Display display);

    Component& form_;
    Ref<SceneObject> playCtrl;
    Ref<SceneObject> btn_Close;
    RoutineHandle hidePlayCtrl_;
    RoutineHandle hideReturn_;
    RoutineHandle hideMouse_;
    Vec2 lastMousePosition{0};
};

}  // namespace reelpath
