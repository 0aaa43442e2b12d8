// The account service. A call takes the request's body and gives the reply's data; it throws a Refusal, or a JsonError
// for a malformed body.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Database.h"

namespace reelpath {

using AccountId = std::int64_t;

class Accounts {
public:
    using Transaction = Database::Transaction;

    // `platformKey` is what the publisher's platform signs its users' ids with.
    explicit Accounts(std::string platformKey) : platformKey_(std::move(platformKey)) {}

    static std::string Register(Transaction& store, std::string_view body);
    std::string SignIn(Transaction& store, std::string_view body) const;
    // Signs the account out everywhere.
    static std::string ChangePassword(Transaction& store, std::string_view body);
    static std::string SignOut(Transaction& store, std::string_view token, std::string_view body);
    // Refuses to tell of any account but the one that asks.
    static std::string Describe(Transaction& store, AccountId asking, std::string_view userId);

    // None for a token that is unknown or revoked.
    static std::optional<AccountId> OwnerOf(Transaction& store, std::string_view token);

private:
    std::string platformKey_;
};

}  // namespace reelpath
