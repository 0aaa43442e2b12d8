// The labels and looks of the main menu's start, story, remember and end-game buttons. Each has a label "Normal", and
// for while the pointer is over it a glowing label "Select" with a sharp one, "Select/Select", on top.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"
#include "engine/text/FontLibrary.h"

namespace reelpath {

struct BtnTemp {
    std::string Name;
    Ref<SceneObject> Obj;
};

class MenuButtons {
public:
    MenuButtons() = default;
    explicit MenuButtons(const SceneObject& list);

    // The labels as they were when the menu was made, in the normal look.
    void SetInfo() const;
    // The labels and their materials for the present language and save.
    void SetLocalization();

    // Selects the button of that key and no other, if `source` is a "Normal".
    void SetPointerEnter(const SceneObject& source, std::string_view key) const;
    // If `source` is a "Select", its button looks normal again; so do all when the pointer is over the video.
    void SetPointExit(const SceneObject& source, bool isOverVideo) const;

private:
    void Select(std::string_view key) const;

    std::map<std::string, BtnTemp, std::less<>> m_DicBtn;
    const FontMaterial* fontMat1 = nullptr;
    const FontMaterial* fontMat2 = nullptr;
    const FontMaterial* fontMat3 = nullptr;
};

}  // namespace reelpath
