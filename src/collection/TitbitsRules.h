// The titbits page's rules that need no window: which face a card shows, how its price is written, how full the
// progress bar is, and where the card row scrolls to for the card that is located.
#pragma once

#include <optional>
#include <string>

namespace reelpath {

// The three faces of a card; None shows none of them.
enum class TitbitFace { None, Lock, UnLock, Normal };

// By the server's titbit status: 0 locked, 1 for sale, 2 new, 3 played.
TitbitFace TitbitFaceFor(int state);

// The price of a card for sale: red while the roses fall short of it.
std::string TitbitCostText(int price, int roses);
bool CanAffordTitbit(int price, int roses);

// The share of the character's titbits that are unlocked; an empty bar when there are none.
float TitbitsProgressValue(int unlocked, int total);

// The horizontal scroll position that shows the card at that index among its siblings; none leaves the row where it
// is.
std::optional<float> TitbitsLocatePosition(int siblingIndex);

}  // namespace reelpath
