// One toast: a text on a background that plays its animation, for a while.
#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace reelpath {

class FlyTip : public Component {
public:
    static constexpr float DURING_LONG = 2;
    static constexpr float DURING_SHOR = 1;

    // Top and Bottom are bands along that edge; Center is the custom place, by default the whole area.
    enum class Position { Bottom, Top, Center };

    struct Place {
        Vec2 anchorMin;
        Vec2 anchorMax;
        Vec2 pivot;
        Vec3 anchoredPosition;
        Vec2 sizeDelta;
    };

    void SetColor(Color backColor, Color textColor);
    void SetText(std::string text);
    void SetDuring(float seconds) { duringTime = seconds; }
    void SetPositionAndSize(Position position) { showPosition = position; }
    void SetPositionAndSize(const Place& place);

    void Show();
    // Hides the toast and hands it back to the manager.
    void OnEndAni();
    // The same after `duringTime`, without the timer.
    Routine EndAni();

    Ref<Image> backGround;
    Ref<Label> toastStr;

private:
    Place custom{{0, 0}, {1, 1}, {0.5f, 1}, {0, 0, 0}, {0, 0}};
    float duringTime = DURING_SHOR;
    Position showPosition = Position::Center;
};

}  // namespace reelpath
