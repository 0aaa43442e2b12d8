// Marks a label with the word that it shows, which its form fills in when it relabels. Layouts write word="108".
#pragma once

#include "engine/scene/Component.h"

namespace reelpath {

class LocalizationId : public Component {
public:
    void SetLocalizationId(int textId) { id = textId; }

    // At 0 or less the label keeps its own text.
    int id = 0;
};

}  // namespace reelpath
