// What the login screen accepts as a phone number and as a new password.
#pragma once

#include <string_view>

namespace reelpath::AccountRules {

// A 1 and ten more digits.
bool IsPhoneNumber(std::string_view text);

// Eight characters or more, with one each of a to z, A to Z, 0 to 9, and what is no letter or digit in any script.
bool IsStrongPassword(std::string_view text);

}  // namespace reelpath::AccountRules
