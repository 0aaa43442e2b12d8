// Fills its parent but for the screen's left inset, which it leaves free on both sides to stay centred.
#pragma once

#include "core/adapters/ScreenAdapter.h"

namespace reelpath {

class SafeAreaPanel : public ScreenAdapter {
public:
    void AutoSetSafeArea();

private:
    void Awake() override;
    void Adapt() override { AutoSetSafeArea(); }
};

}  // namespace reelpath
