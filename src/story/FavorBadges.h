// The row of character badges that the story map and the chapter list share: the first five characters in display
// order, each with their picture (grey until they are met), favor progress and level. A met character's badge opens
// their memory book; another's toasts that they are not met yet.
#pragma once

#include <span>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace reelpath {

class PlayerDataModel;
class UGuiForm;

class FavorBadges {
public:
    static constexpr int kShown = 5;

    // The picture holds "Image", a button; the text holds "Progress" and "ProgressBg/Level". They may be one object.
    struct Slot {
        Ref<SceneObject> picture;
        Ref<SceneObject> text;
    };

    // Leaves the slots beyond the characters as they are. `lockedWord` is the toast of a character not yet met.
    static void Draw(UGuiForm& form, const PlayerDataModel& model, std::span<const Slot> slots, int lockedWord);
};

}  // namespace reelpath
