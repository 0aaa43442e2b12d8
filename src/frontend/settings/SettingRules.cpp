#include "frontend/settings/SettingRules.h"

#include <algorithm>

namespace reelpath::SettingRules {

Vec2 KnobPosition(bool on) {
    return {on ? 17.6f : -17.6f, -4.5f};
}

float SliderAlpha(bool on) {
    return on ? 1.0f : 0.3f;
}

std::optional<int> LanguageChoice(Language language) {
    const auto* found = std::ranges::find(kLanguageChoices, language);
    if (found == kLanguageChoices.end()) return std::nullopt;
    return static_cast<int>(found - kLanguageChoices.begin());
}

}  // namespace reelpath::SettingRules
