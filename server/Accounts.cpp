/*
 * Turns request bodies into rows of the account and token tables, and gives each reply's data as
 * JSON text. Registering, signing in and changing a password open their own transactions here;
 * signing out, describing an account and finding a token's owner run in one that the caller has
 * open and commits. Password sign-in and password change share one path, which checks the
 * password, reads the account again and only then acts. The token table holds hashes, so a token
 * is readable just once, in the sign-in's reply, and every lookup hashes what it is given.
 */
#include "Accounts.h"

#include <fmt/core.h>

#include "RequestJson.h"
#include "Secrets.h"
#include "ServerCodes.h"
#include "api/Messages.h"
#include "rules/Refusal.h"

namespace reelpath {
namespace {

using nlohmann::json;
using Transaction = Database::Transaction;

// The queries that feed this name the id as their first column. It comes as text, and stoll throws
// on an empty one.
AccountId IdOf(const Database::Row& row) {
    return std::stoll(row.front());
}

// A password changed while the old one was being checked has the check made again, a few times at most.
constexpr int kChecksOfOneTry = 3;

// The id has to come first and the hash last, since the callers read them by front() and back().
// An account from the platform has a NULL username, which equals nothing, so it is never found
// here.
std::optional<Database::Row> FindAccount(Transaction& store, std::string_view username) {
    return store.Run("SELECT id, password_hash FROM account WHERE username = ?", {username});
}

// The first sign-in of a uid inserts the account, and later ones hit the UNIQUE column and change
// nothing. Either way the SELECT then finds a row, so value() has one to give.
AccountId PlatformAccount(Transaction& store, std::string_view uid) {
    store.Run("INSERT OR IGNORE INTO account (platform_uid) VALUES (?)", {uid});
    return IdOf(store.Run("SELECT id FROM account WHERE platform_uid = ?", {uid}).value());
}

// Adds a token beside those the account already has, so other devices stay signed in. The token
// counts only once the caller has committed.
std::string Admit(Transaction& store, AccountId account, const std::string& name) {
    const std::string token = Secrets::RandomText();
    store.Run("INSERT INTO token (hash, account) VALUES (?, ?)", {Secrets::HashToken(token), account});
    return json{{"token", token}, {"userId", std::to_string(account)}, {"nickName", name}}.dump();
}

}  // namespace

TooManyTries::TooManyTries(int retryAfterSeconds)
    : std::runtime_error(fmt::format("Too many failed sign-ins; try again in {} s", retryAfterSeconds)),
      retryAfterSeconds_(retryAfterSeconds) {}

std::string Accounts::Register(std::string_view body, const std::string& address) {
    const json request = ParseRecord(body);
    const std::string username = RequireText(request, "username");
    // Hashed before the transaction opens, because an open transaction keeps all other calls from
    // the database.
    const std::string hash = Secrets::HashPassword(RequireText(request, "password"));
    Transaction store(database_);
    const auto row = store.Run("INSERT OR IGNORE INTO account (username, password_hash) VALUES (?, ?) RETURNING id",
                               {username, hash});
    // OR IGNORE skips the insert when the name exists, and RETURNING then gives no row. The UNIQUE
    // column decides, so two registrations of one name cannot both succeed.
    if (!row) throw Refusal(ServerCode::NameTaken, "That account name is taken");
    store.Commit();
    limits_.Admit(username, address);
    return json{{"userId", row->front()}}.dump();
}

std::string Accounts::SignIn(std::string_view body, const std::string& address) {
    const json request = ParseRecord(body);
    const std::string type = RequireText(request, "type");
    if (type == "PASSWORD") {
        const json& user = RequireMember(request, "userPassword", json::value_t::object);
        const std::string username = RequireText(user, "username");
        return WithPassword(
            username, RequireText(user, "password"), address, [] {},
            [&](Transaction& store, AccountId account) { return Admit(store, account, username); });
    }
    if (type == "QAVL") {
        const json& user = RequireMember(request, "userQavl", json::value_t::object);
        const std::string uid = RequireText(user, "uid");
        // Comes before any write, so a bad signature leaves no account behind.
        if (!Secrets::IsSignature(RequireText(user, "accessToken"), uid, platformKey_)) {
            throw Refusal(ServerCode::WrongAccessValue, "The platform's sign-in is not valid");
        }
        Transaction store(database_);
        // A new account and its first token are committed together or not at all.
        std::string login = Admit(store, PlatformAccount(store, uid), uid);
        store.Commit();
        return login;
    }
    throw JsonError("type is neither PASSWORD nor QAVL");
}

std::string Accounts::ChangePassword(std::string_view body, const std::string& address) {
    const json request = ParseRecord(body);
    const std::string newPassword = RequireText(request, "new_password");
    const std::string username = RequireText(request, "username");
    const std::string oldPassword = RequireText(request, "old_password");
    std::string newHash;
    // WithPassword may call this once in each round of its check; the slow hash is made the first
    // time and kept for the later rounds.
    const auto hashNew = [&] {
        if (newHash.empty()) newHash = Secrets::HashPassword(newPassword);
    };
    return WithPassword(username, oldPassword, address, hashNew, [&](Transaction& store, AccountId account) {
        // newHash is filled by now: this runs only after a right password, for which hashNew ran
        // earlier in the same round.
        store.Run("UPDATE account SET password_hash = ?, updated = unixepoch() WHERE id = ?", {newHash, account});
        store.Run("DELETE FROM token WHERE account = ?", {account});
        return "{}";
    });
}

std::string Accounts::WithPassword(const std::string& username, const std::string& password, const std::string& address,
                                   const std::function<void()>& beforeThen,
                                   const std::function<std::string(Transaction&, AccountId)>& then) {
    // Asked first, so that a refused try costs neither a query nor a hash.
    auto begun = limits_.Begin(username, address);
    if (const auto* refusal = std::get_if<SignInLimits::Refusal>(&begun)) {
        throw TooManyTries(refusal->retryAfterSeconds);
    }
    // Refers into `begun`, which therefore has to live until the try is reported.
    SignInLimits::Try& attempt = std::get<SignInLimits::Try>(begun);

    // The lambda's end closes the transaction, so the database is free during the hashing below.
    std::optional<Database::Row> checked = [&] {
        Transaction store(database_);
        return FindAccount(store, username);
    }();
    // Example: the password changes during the first check. The second read differs from
    // `checked`, 1 < 3 holds, and round 2 checks against the new hash. If the account still
    // differs in round 3, the try is refused.
    for (int check = 1;; ++check) {
        const bool isRight = checked && Secrets::IsPassword(password, checked->back());
        if (isRight) beforeThen();
        Transaction store(database_);
        std::optional<Database::Row> now = FindAccount(store, username);
        // Compares id and hash together. An unknown name gives none both times, which is equal, so
        // it is refused in the first round.
        if (now != checked && check < kChecksOfOneTry) {
            checked = std::move(now);
            continue;
        }
        if (now != checked || !isRight) {
            attempt.Failed();
            throw Refusal(ServerCode::WrongPassword, "Wrong account name or password");
        }
        // Still in the transaction that has just read the row, so nothing can change the account
        // in between. If this throws, the transaction is undone.
        std::string data = then(store, IdOf(*now));
        store.Commit();
        attempt.Succeeded();
        return data;
    }
}

std::string Accounts::SignOut(Transaction& store, std::string_view token, std::string_view body) {
    // The result is not needed; a malformed body is refused here, before the token goes.
    ParseRecord(body);
    store.Run("DELETE FROM token WHERE hash = ?", {Secrets::HashToken(token)});
    return "{}";
}

std::string Accounts::Describe(Transaction& store, AccountId asking, std::string_view userId) {
    // Compared as text, so "07" does not match the account 7.
    if (userId != std::to_string(asking)) throw Refusal(v1::INVALID_PARAM, "user_id is not the signed-in user's");
    // The account is there, since `asking` comes from a token row and the foreign key ties that to
    // an account. The name is the username or, for a platform account, its uid.
    const Database::Row row =
        store.Run("SELECT coalesce(username, platform_uid), created, updated FROM account WHERE id = ?", {asking})
            .value();
    const json info = {{"user_id", userId},
                       {"username", row[0]},
                       {"nickname", row[0]},
                       {"gender", 0},
                       {"avatar", ""},
                       {"created_time", std::stoll(row[1])},
                       {"updated_time", std::stoll(row[2])}};
    return info.dump();
}

std::optional<AccountId> Accounts::OwnerOf(Transaction& store, std::string_view token) {
    const auto row = store.Run("SELECT account FROM token WHERE hash = ?", {Secrets::HashToken(token)});
    return row ? std::optional(IdOf(*row)) : std::nullopt;
}

}  // namespace reelpath
