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

// Where a switch's knob "Icon" sits when on, on the phone's settings screen and on the desktop's; when off it sits
// mirrored across the switch's middle.
inline constexpr Vec2 kSettingKnobOn{17.6f, -4.5f};
inline constexpr Vec2 kSetUpKnobOn{16.6f, -3.0f};
Vec2 KnobPosition(bool on, Vec2 knobOn = kSettingKnobOn);

// A muted channel's slider on the phone's settings screen is greyed out and inert.
float SliderAlpha(bool on);

// The language choices in the order of the screen: Simplified and Traditional Chinese, English, Japanese, Korean.
inline constexpr std::array kLanguageChoices = {Language::ChineseSimplified, Language::ChineseTraditional,
                                                Language::English, Language::Japanese, Language::Korean};

// The place of a language among the choices; none for a language that the game does not speak.
std::optional<int> LanguageChoice(Language language);

}  // namespace reelpath::SettingRules
