// Shows the subtitles of the shared player's clip. A screen has <Use template="Subtitles"/> in its layout, which makes
// "Subtitles" with this component and "Subtitles/SubtitlesText", and calls SetSubtitlesInfo when a clip has started.
#pragma once

#include "engine/scene/Component.h"

namespace reelpath {

class ClipSubtitles : public Component {
public:
    // Clears the text; then shows this object with the clip's subtitles, or hides it when the clip has none.
    void SetSubtitlesInfo();
    // Takes the present line away until the next one is due.
    void Clear();
};

}  // namespace reelpath
