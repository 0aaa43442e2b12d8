// Marks a label with the word that it shows, which its form fills in when it relabels. Layouts write word="108".
// A word with placeholders keeps what fills them, so that it is formatted again in the next language.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/text/WordArgument.h"
#include "engine/scene/Component.h"

namespace reelpath {

class Label;

class LocalizationId : public Component {
public:
    void SetLocalizationId(int textId) { SetLocalizationId(textId, {}); }
    void SetLocalizationId(int textId, std::vector<WordArgument> arguments);

    // The label's text in the current language. Nothing for a word with placeholders that were never given: the
    // screen that formatted such a label keeps its text.
    std::optional<std::string> Text() const;

    // At 0 or less the label keeps its own text.
    int id = 0;

private:
    std::vector<WordArgument> arguments_;
};

// Shows the word on the label, formatted with the arguments, and marks the label so that each relabelling does the
// same in its language.
void SetWordLabel(Label& label, int word, std::vector<WordArgument> arguments = {});

}  // namespace reelpath
