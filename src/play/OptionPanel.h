// The row of up to five option buttons at a branch point. It explains a locked option itself, and hands an open one on.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "core/content/Rows.h"
#include "engine/scene/SceneObject.h"

namespace reelpath {

class OptionPanel {
public:
    // `onChosen` gets the option's number, from 1.
    OptionPanel(SceneObject& panel, std::function<void(int)> onChosen);
    OptionPanel(const OptionPanel&) = delete;

    // Builds the row and shows it.
    void OnSetOpt(const DRDrama& drama);
    bool IsShown() const { return optObj->IsActive(); }
    bool IsEmpty() const { return OptButtons.empty(); }
    void Hide() { optObj->Hide(); }
    // Hides the panel and its open buttons.
    void Reset();

    // Once a frame: key n chooses the n-th option that is shown.
    void ReadKeys();

private:
    SceneObject& ButtonOf(int index) const;
    bool IsOptUnlock(int index);
    void OnClickOpt(int index);
    void SetLook(int index, bool hovered);
    void Arrange();

    Ref<SceneObject> optObj;
    Ref<SceneObject> row_;
    std::function<void(int)> onChosen_;
    const DRDrama* drama_ = nullptr;
    // All by option number.
    std::map<int, bool> OptUnlockState;
    std::map<int, std::vector<int>> OptUnlockCondition;
    std::map<int, Ref<SceneObject>> OptUnlockButtons;
    // Every shown button, in the order of the number keys.
    std::map<int, Ref<SceneObject>> OptButtons;
};

}  // namespace reelpath
