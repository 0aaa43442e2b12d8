// The main menu's hidden way to the credits. Once the player has reached an ending, the button shows while the pointer
// is near it.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace reelpath {

class CreditsButton {
public:
    CreditsButton() = default;
    // The button must be anchored at the centre of the canvas.
    CreditsButton(Canvas& formCanvas, Button& button) : btnDev(button), canvas(formCanvas) {}

    // Looks at the save again.
    void Refresh() { bDevShow = IsShowDev(); }
    void Hide() const { btnDev->Object().Hide(); }

    void OnClickDev() const;
    void OnDevHover() const;
    void OnDevHoverExit() const;
    void HideIfPointerStrays() const;

private:
    static bool IsShowDev();
    static void PlayDevVideo();

    Ref<Button> btnDev;
    bool bDevShow = false;
    Ref<Canvas> canvas;
};

}  // namespace reelpath
