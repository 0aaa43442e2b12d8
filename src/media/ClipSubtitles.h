// Shows the subtitles of the shared player's clip. A screen has <Use template="Subtitles"/> in its layout, which makes
// "Subtitles" with this component and "Subtitles/SubtitlesText", and calls SetSubtitlesInfo when a clip has started.
#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/system/Math.h"

namespace reelpath {

class ClipSubtitles : public Component {
public:
    // Clears the text; then shows this object with the clip's subtitles, or hides it when the clip has none.
    void SetSubtitlesInfo();
    // Takes the present line away until the next one is due.
    void Clear();
    // Lifts the lines above a screen's control bar while that shows, and puts them back where the layout has them.
    void KeepClearOfBar(bool barShown);

private:
    // Where the layout puts the lines; known from the first lift.
    std::optional<Vec2> restingPosition_;
};

}  // namespace reelpath
