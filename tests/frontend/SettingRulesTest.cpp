// The rules that every settings screen shares.
#include <gtest/gtest.h>

#include "frontend/settings/SettingRules.h"

namespace reelpath::SettingRules {
namespace {

// On and off mirror the knob's x while y stays put, so -17.6 is the off side of 17.6. A second
// argument swaps the pair of positions, here for one at 16.6 and -3.0.
TEST(SettingRules, AKnobAndASliderShowTheirSwitchsState) {
    EXPECT_EQ(KnobPosition(true), Vec2(17.6f, -4.5f));
    EXPECT_EQ(KnobPosition(false), Vec2(-17.6f, -4.5f));
    EXPECT_EQ(KnobPosition(true, kSetUpKnobOn), Vec2(16.6f, -3.0f));
    EXPECT_EQ(KnobPosition(false, kSetUpKnobOn), Vec2(-16.6f, -3.0f));
    EXPECT_EQ(SliderAlpha(true), 1.0f);
    EXPECT_EQ(SliderAlpha(false), 0.3f);
}

// The choices are the indices 0 to 4. Other gives no value instead of an index, so a caller has to
// handle the empty case before it uses the result.
TEST(SettingRules, EachSpokenLanguageHasItsChoiceAndNoOtherHasOne) {
    struct Case {
        Language language;
        std::optional<int> choice;
    };
    for (const auto& [language, choice] :
         {Case{Language::ChineseSimplified, 0}, Case{Language::ChineseTraditional, 1}, Case{Language::English, 2},
          Case{Language::Japanese, 3}, Case{Language::Korean, 4}, Case{Language::Other, std::nullopt}}) {
        EXPECT_EQ(LanguageChoice(language), choice) << static_cast<int>(language);
    }
}

}  // namespace
}  // namespace reelpath::SettingRules
