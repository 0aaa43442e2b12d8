// The desktop settings screen's window sizes.
#include <gtest/gtest.h>

#include "frontend/settings/SetUpRules.h"

namespace reelpath::SetUpRules {
namespace {

TEST(SetUpRules, LeftAndRightWrapAroundTheList) {
    struct Case {
        int from, left, right;
    };
    // An index of -1, which ResolutionIndex gives for a text not in the list, steps left to the
    // last entry and right to the first. Plain wrapping would not do: -1 - 1 + 3 is 1, not 2.
    for (const auto& [from, left, right] : {Case{-1, 2, 0}, Case{0, 2, 1}, Case{1, 0, 2}, Case{2, 1, 0}}) {
        EXPECT_EQ(PreviousResolution(from), left) << from;
        EXPECT_EQ(NextResolution(from), right) << from;
    }
    EXPECT_EQ(kResolutionList[NextResolution(ResolutionIndex("1280X720 "))], "1920X1080");
    EXPECT_EQ(kResolutionList[PreviousResolution(ResolutionIndex("1920X1080"))], "1280X720 ");
}

TEST(SetUpRules, AStoredTextIsFoundOnlyAsItStands) {
    struct Case {
        std::string_view text;
        int index;
    };
    // The trailing space belongs to the third entry, so the lookup must neither trim nor fold
    // case.
    for (const auto& [text, index] : {Case{"1920X1080", 0}, Case{"1600X900", 1}, Case{"1280X720 ", 2},
                                      Case{"1280X720", -1}, Case{"1920x1080", -1}, Case{"", -1}}) {
        // The quotes make a trailing space visible in a failure message.
        EXPECT_EQ(ResolutionIndex(text), index) << '"' << text << '"';
    }
}

TEST(SetUpRules, ASizeSplitsAtTheXIntoWidthAndHeight) {
    struct Case {
        std::string_view text;
        std::optional<PixelSize> size;
    };
    // Spaces around a number are accepted, so the list's own "1280X720 " parses. 99999999999
    // exceeds a 32-bit int and must give no size rather than a wrapped one.
    for (const auto& [text, size] :
         {Case{"1920X1080", PixelSize(1920, 1080)}, Case{"1600X900", PixelSize(1600, 900)},
          Case{"1280X720 ", PixelSize(1280, 720)}, Case{" 800 X 600", PixelSize(800, 600)}, Case{"1280x720", {}},
          Case{"1280X", {}}, Case{"X720", {}}, Case{"1280X720X2", {}}, Case{"-1280X720", {}}, Case{"0X720", {}},
          Case{"12a0X720", {}}, Case{"99999999999X720", {}}, Case{"", {}}}) {
        EXPECT_EQ(ParseResolution(text), size) << '"' << text << '"';
    }
}

}  // namespace
}  // namespace reelpath::SetUpRules
