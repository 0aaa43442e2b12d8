// The account name and password of the last password sign-in, kept in the secure storage.
#pragma once

#include <functional>
#include <string>

#include "net/AccountRecords.h"

namespace reelpath::SavedAccount {

// Answers in a later frame, with empty texts for what is not saved. Values that still lie in the preferences are
// moved out of them.
void Load(std::function<void(const UserPassword&)> done);

void Store(const UserPassword& account);

}  // namespace reelpath::SavedAccount
