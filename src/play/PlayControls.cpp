/*
 * Shows and hides the bar, the return button and the cursor, each with a timer handle of its own,
 * so a new request for one cancels only the hiding that was due for that one. The timed setters
 * pass a handle and a plain setter to ShowForAWhile, which applies the setter at once and, for a
 * show, starts HideLater to undo it.
 */
#include "play/PlayControls.h"

#include "engine/input/Input.h"
#include "engine/system/Window.h"
#include "engine/ui/CanvasGroup.h"

namespace reelpath {
namespace {

constexpr float kRestingAlpha = 0.6f;

}  // namespace

PlayControls::PlayControls(Component& form, std::string_view playCtrlPath, std::string_view returnPath)
    : form_(form), playCtrl(form.Object().Find(playCtrlPath)), btn_Close(form.Object().Find(returnPath)) {}

void PlayControls::SetPlayCtrlDisplay(bool bShow) {
    playCtrl->SetActive(bShow);
    if (onPlayCtrlDisplay) onPlayCtrlDisplay();
}

void PlayControls::SetReturnDisplay(bool bShow) {
    btn_Close->SetActive(bShow);
    if (bShow) SetReturnHovered(false);
}

void PlayControls::SetReturnHovered(bool hovered) {
    btn_Close->Require<CanvasGroup>().SetAlpha(hovered ? 1 : kRestingAlpha);
}

void PlayControls::KeepReturnShown() {
    hideReturn_.Stop();
    if (!IsReturnShown()) SetReturnDisplay(true);
}

void PlayControls::SetMouseDisplay(bool bShow) {
    Window::Get().SetCursorVisible(bShow);
}

void PlayControls::KeepMouseShown() {
    hideMouse_.Stop();
    SetMouseDisplay(true);
}

void PlayControls::FollowPointer() {
    const Vec2 position = Input::Get().GetPointer().Position();
    // The exchange stores the new position as it compares, so a resting pointer does not restart
    // the cursor's timer.
    if (std::exchange(lastMousePosition, position) != position) SetMouseVisable(true);
}

void PlayControls::Reset() {
    SetPlayCtrlVisable(false);
    hideReturn_.Stop();
    KeepMouseShown();
}

void PlayControls::ShowForAWhile(RoutineHandle& hiding, Display display, bool visable) {
    hiding.Stop();
    (this->*display)(visable);
    if (visable) hiding = form_.StartRoutine(HideLater(display));
}

Routine PlayControls::HideLater(Display display) {
    co_await Seconds(hidePlayCtrlTime);
    // The full wait starts over after a hold: a bar whose hold ends at second 10 goes at second
    // 13. The cursor skips the hold.
    while (display != &PlayControls::SetMouseDisplay && keepsShown && keepsShown()) {
        co_await Until([this] { return !keepsShown(); });
        co_await Seconds(hidePlayCtrlTime);
    }
    (this->*display)(false);
}

}  // namespace reelpath
