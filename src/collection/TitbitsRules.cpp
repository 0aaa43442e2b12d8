/*
 * Plain mappings from a titbit's state, price, counts and card index to what the page draws, with
 * a defined result for values outside the expected range.
 */
#include "collection/TitbitsRules.h"

#include <fmt/format.h>

namespace reelpath {

TitbitFace TitbitFaceFor(int state) {
    switch (state) {
        case 0: return TitbitFace::Lock;
        case 1: return TitbitFace::UnLock;
        case 2:
        case 3: return TitbitFace::Normal;
        default: return TitbitFace::None;
    }
}

bool CanAffordTitbit(int price, int roses) {
    return roses >= price;
}

std::string TitbitCostText(int price, int roses) {
    // The tags are rich text for the label, which colours the number itself.
    return CanAffordTitbit(price, roses) ? fmt::format("<color=#FFF0BC>{}</color>", price)
                                         : fmt::format("<color=red>{}</color>", price);
}

float TitbitsProgressValue(int unlocked, int total) {
    if (total <= 0) return 0;
    // Both counts are cast, since 3 / 8 in integers would give 0 instead of 0.375.
    return static_cast<float>(unlocked) / static_cast<float>(total);
}

std::optional<float> TitbitsLocatePosition(int siblingIndex) {
    switch (siblingIndex) {
        case 0:
        case 1: return 0.f;
        case 2: return 0.43f;
        case 3: return 0.86f;
        case 4: return 1.f;
        default: return std::nullopt;
    }
}

}  // namespace reelpath
