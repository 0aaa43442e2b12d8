/*
 * Turns a press or drag into a fraction of the track's width, and shows and reports it when it
 * differs from the last value.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Image.h"

namespace reelpath {

void Slider::SetValue(float value) {
    value = Clamp01(value);
    // Stored before listeners run, so one that sets the same value again ends here.
    if (std::exchange(value_, value) == value) return;
    ShowValue();
    onValueChanged.Emit(value);
}

void Slider::SetFill(Ref<Image> fill) {
    fill_ = std::move(fill);
    ShowValue();
}

void Slider::SetHandle(Ref<SceneObject> handle) {
    handle_ = std::move(handle);
    ShowValue();
}

void Slider::ShowValue() {
    if (fill_) fill_->SetFillAmount(value_);
    if (handle_) handle_->Rect().SetAnchors({value_, 0.5f});
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    const RectTransform& track = handle_ ? handle_->Parent()->Rect() : Rect();
    // SetValue clamps what lies past either end; 150 units into a track of 200 give 0.75.
    SetValue((LocalPoint(track, event.position).x - track.LocalBox().min.x) / track.Width());
}

}  // namespace reelpath
