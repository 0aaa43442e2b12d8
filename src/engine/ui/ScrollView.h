// Moves its content, by drag, fling and wheel, within the content's parent: the viewport, which carries the Mask.
#pragma once

#include <optional>

#include "engine/input/Interactive.h"
#include "engine/system/Signal.h"

namespace reelpath {

class ScrollView : public Interactive {
public:
    enum class Movement {
        Unrestricted,
        // Can be pulled past its ends, and springs back.
        Elastic,
        Clamped,
    };

    SceneObject& Content() const { return *content_; }
    void SetContent(Ref<SceneObject> content) { content_ = std::move(content); }

    void SetHorizontal(bool scrolls) { scrolls_.x = scrolls; }
    void SetVertical(bool scrolls) { scrolls_.y = scrolls; }
    void SetMovement(Movement movement) { movement_ = movement; }

    // (0, 0) shows the content's bottom left corner, (1, 1) its top right. Setting it ends a fling.
    Vec2 NormalizedPosition() const;
    void SetHorizontalPosition(float position) { SetNormalizedPosition(0, position); }
    void SetVerticalPosition(float position) { SetNormalizedPosition(1, position); }

    // With the normalized position, once in each frame in which the content has moved.
    Signal<Vec2> onValueChanged;

private:
    bool TakesPresses() const override { return false; }
    bool TakesDrags() const override { return content_ && (scrolls_.x || scrolls_.y); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { grip_.reset(); }
    void OnWheel(const PointerEvent& event) override;
    void OnDisable() override { velocity_ = {0, 0}; }
    void Update() override;

    const RectTransform& Viewport() const { return content_->Parent()->Rect(); }
    // The anchored positions at which the content leaves no gap in the viewport.
    Box Range() const;
    void SetNormalizedPosition(int axis, float position);
    void MoveTo(Vec2 position);
    void Coast(float seconds);

    Ref<SceneObject> content_;
    glm::bvec2 scrolls_{true, true};
    Movement movement_ = Movement::Elastic;
    // While dragging: the content's position less the pointer's.
    std::optional<Vec2> grip_;
    Vec2 velocity_{0};
    std::optional<Vec2> reportedPosition_;
};

}  // namespace reelpath
