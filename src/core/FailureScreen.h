// The last resort when the game cannot go on: says why, and offers to quit. It is part of the first scene and has
// English captions of its own, since it must work when the tables do not.
#pragma once

#include <string>

#include "engine/ui/LayoutTypes.h"

namespace reelpath {

class FailureScreen : public Component {
public:
    static void Describe(LayoutTypeBuilder<FailureScreen>& type);

    // The first cause is the one that stays on screen.
    static void Show(const std::string& cause);

private:
    void Update() override;
    void OnClickQuit();
};

}  // namespace reelpath
