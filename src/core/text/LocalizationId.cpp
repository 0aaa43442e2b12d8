/*
 * Works a label's text out from a word id and stored arguments, anew on each call, so one marker
 * serves in every language. SetWordLabel fills the marker first and then shows what it gives.
 */
#include "core/text/LocalizationId.h"

#include <algorithm>

#include "core/text/FormatText.h"
#include "core/text/LocalizationExtension.h"
#include "engine/ui/Label.h"

namespace reelpath {

void LocalizationId::SetLocalizationId(int textId, std::vector<WordArgument> arguments) {
    id = textId;
    arguments_ = std::move(arguments);
}

std::optional<std::string> LocalizationId::Text() const {
    if (id <= 0) return std::nullopt;
    std::string word = LocalizationExtension::LoadLanguage(id);
    std::vector<std::string> texts(arguments_.size());
    std::ranges::transform(arguments_, texts.begin(), &WordArgument::Text);
    // Tried even without arguments, to learn whether the word needs any: "Level {0}" with none
    // stored gives nothing.
    std::optional<std::string> filled = TryFillPlaceholders(word, texts);
    // A plain word shows as the table has it, braces and all.
    if (arguments_.empty() && filled) return word;
    return filled;
}

void SetWordLabel(Label& label, int word, std::vector<WordArgument> arguments) {
    auto& marker = label.Object().GetOrAdd<LocalizationId>();
    marker.SetLocalizationId(word, std::move(arguments));
    // When the arguments do not fit, the label shows the table's text with its placeholders.
    label.SetText(marker.Text().value_or(LocalizationExtension::LoadLanguage(word)));
}

}  // namespace reelpath
