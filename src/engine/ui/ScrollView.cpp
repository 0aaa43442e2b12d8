/*
 * Moves the content by its anchored position, within a range worked out anew from the present
 * layout. Drags and the wheel place the content directly; Update measures its speed while a drag
 * holds it, and otherwise lets Coast carry that speed on and pull overshoot back. These moves go
 * through MoveTo, which keeps an axis that does not scroll where it is.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/system/Clock.h"
#include "engine/ui/AutoLayout.h"

namespace reelpath {
namespace {

constexpr float kUnitsPerNotch = 120;
constexpr float kSpeedKeptPerSecond = 0.135f;
constexpr float kSlowestFling = 10;  // units a second
constexpr float kSpringRate = 14;    // e-foldings a second
constexpr float kPullResistance = 0.35f;

}  // namespace

Box ScrollView::Range() const {
    const RectTransform& content = content_->Rect();
    const Box view = Viewport().LocalBox();
    const Vec2 pivotInView = content.Compose(Mat4(1), view)[3];
    const Vec2 anchor = pivotInView - content.AnchoredPosition();
    // Content smaller than the viewport counts as grown about its pivot, which leaves it one place to be.
    const Vec2 size = glm::max(content.Size() * Vec2(content.Scale()), view.Size());
    // With pivot 0, the anchor on the view's lower edge, a view of 100 and content of 300, the
    // range is -200 to 0.
    const Vec2 highest = view.min + content.Pivot() * size - anchor;
    return {highest - (size - view.Size()), highest};
}

Vec2 ScrollView::NormalizedPosition() const {
    const Box range = Range();
    // Content that just fits has a range of size 0; the floor of 1 keeps the division finite.
    return (range.max - content_->Rect().AnchoredPosition()) / glm::max(range.Size(), 1.f);
}

void ScrollView::SetNormalizedPosition(int axis, float position) {
    // Range depends on the content's size, so the layout has to be brought up to date first.
    AutoLayout::Rebuild(*content_);
    Vec2 place = content_->Rect().AnchoredPosition();
    place[axis] = Range().At(Vec2(1 - position))[axis];
    content_->Rect().SetAnchoredPosition(place);
    velocity_[axis] = 0;
}

void ScrollView::MoveTo(Vec2 position) {
    RectTransform& content = content_->Rect();
    content.SetAnchoredPosition(glm::mix(content.AnchoredPosition(), position, scrolls_));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    grip_ = content_->Rect().AnchoredPosition() - LocalPoint(Viewport(), event.pressPosition);
    velocity_ = {0, 0};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!grip_) return;
    const Vec2 wanted = *grip_ + LocalPoint(Viewport(), event.position);
    const Box range = Range();
    const float give = movement_ == Movement::Unrestricted ? 1 : movement_ == Movement::Elastic ? kPullResistance : 0;
    // A pull 100 units past the end moves the content 35 past it when elastic, and not at all when
    // clamped.
    MoveTo(Lerp(glm::clamp(wanted, range.min, range.max), wanted, give));
}

void ScrollView::OnWheel(const PointerEvent& event) {
    // A plain wheel turns a view that goes only sideways.
    const Vec2 notches = scrolls_.y ? event.wheel : Vec2(event.wheel.x - event.wheel.y, 0);
    const Vec2 wanted = content_->Rect().AnchoredPosition() - notches * kUnitsPerNotch;
    const Box range = Range();
    MoveTo(movement_ == Movement::Unrestricted ? wanted : glm::clamp(wanted, range.min, range.max));
    velocity_ = {0, 0};
}

void ScrollView::Coast(float seconds) {
    // The power makes the decay independent of the frame rate: half a second leaves about 37% of
    // the speed.
    velocity_ *= std::pow(kSpeedKeptPerSecond, seconds);
    if (glm::length(velocity_) < kSlowestFling) velocity_ = {0, 0};
    Vec2 position = content_->Rect().AnchoredPosition() + velocity_ * seconds;

    const Box range = Range();
    const Vec2 inside = movement_ == Movement::Unrestricted ? position : glm::clamp(position, range.min, range.max);
    for (int axis = 0; axis < 2; ++axis) {
        if (position[axis] == inside[axis]) continue;
        // Elastic overshoot halves in about 0.05 seconds. When clamped, the factor 0 puts the
        // content on its end and stops it at once.
        const float spring = movement_ == Movement::Elastic ? std::exp(-kSpringRate * seconds) : 0;
        const float overshoot = (position[axis] - inside[axis]) * spring;
        position[axis] = inside[axis] + (std::abs(overshoot) < 0.25f ? 0 : overshoot);
        velocity_[axis] *= spring * spring;
    }
    MoveTo(position);
}

void ScrollView::Update() {
    const float seconds = Clock::Get().UnscaledDeltaTime();
    if (!content_ || seconds <= 0) return;
    const RectTransform& content = content_->Rect();
    const Vec2 before = reportedPosition_.value_or(content.AnchoredPosition());
    if (grip_) {
        // Smoothed, by a third of the way per frame at 60 frames a second, so holding still before
        // letting go lets the fling die down.
        velocity_ = Lerp(velocity_, (content.AnchoredPosition() - before) / seconds, Clamp01(seconds * 20));
    } else {
        Coast(seconds);
    }
    if (content.AnchoredPosition() != before) onValueChanged.Emit(NormalizedPosition());
    // Read anew after the listeners, so that a move made by one of them is not reported in the
    // next frame.
    reportedPosition_ = content.AnchoredPosition();
}

}  // namespace reelpath
