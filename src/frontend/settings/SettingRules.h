// The rules that the settings screens share: where a switch's knob sits, how a muted channel's slider looks, and
// which language each language choice stands for.
#pragma once

#include <array>
#include <optional>

#include "engine/system/Math.h"
#include "framework/Language.h"

namespace reelpath::SettingRules {

// The switches of a settings screen.
enum class SettingKind { Types_video = 1, Types_music = 2, Types_sound = 3, Types_man = 4 };

// The anchored position of a switch's knob "Icon".
Vec2 KnobPosition(bool on);

// A muted channel's slider is greyed out and inert.
float SliderAlpha(bool on);

// The language choices in the order of the screen: Simplified and Traditional Chinese, English, Japanese, Korean.
inline constexpr std::array kLanguageChoices = {Language::ChineseSimplified, Language::ChineseTraditional,
                                                Language::English, Language::Japanese, Language::Korean};

// The place of a language among the choices; none for a language that the game does not speak.
std::optional<int> LanguageChoice(Language language);

}  // namespace reelpath::SettingRules
