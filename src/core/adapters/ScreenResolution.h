// Controls for the game's window on a desktop. Places are in the desktop's coordinates, y down.
#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/system/Math.h"

namespace reelpath {

class ScreenResolution : public Component {
public:
    enum class TitleBar { Hide, Show };

    void SetWindow(TitleBar titleBar, PixelSize size, PixelSize center);
    // Takes all of the desktop but the task bar, without a title bar.
    void FillDesktop();
    void Minimize();
    void Maximize();

    // For the press on a title bar of the game's own: the window follows the pointer until that is let go.
    void DragWindow();

    // The system needs a moment for one change of the window before it takes the next.
    void DelayCall(float seconds, std::function<void()> action) { StartRoutine(Delayed(seconds, std::move(action))); }

private:
    static Routine FollowPointer();
    static Routine Delayed(float seconds, std::function<void()> action);

    RoutineHandle drag_;
};

}  // namespace reelpath
