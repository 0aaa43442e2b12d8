// Makes each character of a label jitter about its place.
#pragma once

#include <vector>

#include "engine/ui/Label.h"

namespace reelpath {

class FontShake : public Component {
public:
    void SetText(Label& label);

    void Play();
    // The characters stay where they are now.
    void Stop() { routine_.Stop(); }

    Ref<Label> text;
    // Seconds between two jumps.
    float shakeSpeed = 0.05f;
    // How far a character strays. Only its whole part counts.
    float shakeAmount = 1;

private:
    Routine Shake();
    void Jump();

    std::vector<Vec2> m_rawVertex;
    // Where the last jump left the vertices.
    std::vector<Vec2> shaken_;
    RoutineHandle routine_;
};

}  // namespace reelpath
