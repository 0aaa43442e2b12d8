/*
 * Plain functions without state that turn a switch's state or a language into what a settings
 * screen shows.
 */
#include "frontend/settings/SettingRules.h"

#include <algorithm>

namespace reelpath::SettingRules {

Vec2 KnobPosition(bool on, Vec2 knobOn) {
    // Only x is mirrored: {17.6, -4.5} becomes {-17.6, -4.5} when off.
    return {on ? knobOn.x : -knobOn.x, knobOn.y};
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
