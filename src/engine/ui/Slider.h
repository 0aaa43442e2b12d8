// A value from 0 to 1, shown from left to right by a fill and a handle and set by pressing or dragging.
#pragma once

#include "engine/system/Signal.h"
#include "engine/ui/Control.h"

namespace reelpath {

class Image;

class Slider : public Control {
public:
    float Value() const { return value_; }
    void SetValue(float value);

    // An image whose fill amount follows the value.
    void SetFill(Ref<Image> fill);
    // An object that travels the width of its parent.
    void SetHandle(Ref<SceneObject> handle);

    Signal<float> onValueChanged;

private:
    bool TakesDrags() const override { return IsInteractable(); }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

    void ShowValue();

    float value_ = 0;
    Ref<Image> fill_;
    Ref<SceneObject> handle_;
};

}  // namespace reelpath
