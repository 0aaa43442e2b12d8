// A button with hover events, which acts as soon as it is pressed.
#pragma once

#include "engine/input/Interactive.h"
#include "engine/system/Signal.h"

namespace reelpath {

class CommonButton : public Interactive {
public:
    Signal<> m_OnHover;
    Signal<> m_OnHoverExit;
    Signal<> m_OnClick;

private:
    // One that only watches the hover must not keep a press from the button around it.
    bool TakesPresses() const override { return !m_OnClick.IsEmpty(); }

    void OnPointerEnter(const PointerEvent&) override { m_OnHover.Emit(); }
    void OnPointerExit(const PointerEvent&) override { m_OnHoverExit.Emit(); }
    void OnPointerDown(const PointerEvent&) override { m_OnClick.Emit(); }
};

}  // namespace reelpath
