// The account service. A call takes the request's body and gives the reply's data; it throws a Refusal, a JsonError
// for a malformed body, or a TooManyTries.
//
// The calls that hash or check a password open their own short transactions, and do the slow hashing between them,
// so that the other players' calls do not wait for it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Database.h"
#include "limits/SignInLimits.h"

namespace reelpath {

using AccountId = std::int64_t;

// Too many failed sign-ins, of the account or from the address.
class TooManyTries : public std::runtime_error {
public:
    explicit TooManyTries(int retryAfterSeconds);
    int RetryAfterSeconds() const { return retryAfterSeconds_; }

private:
    int retryAfterSeconds_;
};

class Accounts {
public:
    using Transaction = Database::Transaction;

    // `platformKey` is what the publisher's platform signs its users' ids with.
    Accounts(Database& database, std::string platformKey) : database_(database), platformKey_(std::move(platformKey)) {}

    // `address` is the client's, which the limits of failed sign-ins count by.
    std::string Register(std::string_view body, const std::string& address);
    std::string SignIn(std::string_view body, const std::string& address);
    // Signs the account out everywhere.
    std::string ChangePassword(std::string_view body, const std::string& address);
    static std::string SignOut(Transaction& store, std::string_view token, std::string_view body);
    // Refuses to tell of any account but the one that asks.
    static std::string Describe(Transaction& store, AccountId asking, std::string_view userId);

    // None for a token that is unknown or revoked.
    static std::optional<AccountId> OwnerOf(Transaction& store, std::string_view token);

private:
    // Checks the password outside any transaction, runs `beforeThen` when it is right (also outside), and then
    // `then` in the transaction that has found the account unchanged since the check.
    std::string WithPassword(const std::string& username, const std::string& password, const std::string& address,
                             const std::function<void()>& beforeThen,
                             const std::function<std::string(Transaction&, AccountId)>& then);

    Database& database_;
    std::string platformKey_;
    SignInLimits limits_;
};

}  // namespace reelpath
