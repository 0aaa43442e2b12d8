#include "Accounts.h"

#include "RequestJson.h"
#include "Secrets.h"
#include "ServerCodes.h"
#include "api/Messages.h"
#include "rules/Refusal.h"

namespace reelpath {
namespace {

using nlohmann::json;
using Transaction = Database::Transaction;

AccountId IdOf(const Database::Row& row) {
    return std::stoll(row.front());
}

AccountId CheckPassword(Transaction& store, std::string_view username, std::string_view password) {
    const auto row = store.Run("SELECT id, password_hash FROM account WHERE username = ?", {username});
    if (!row || !Secrets::IsPassword(password, row->back())) {
        throw Refusal(ServerCode::WrongPassword, "Wrong account name or password");
    }
    return IdOf(*row);
}

AccountId PlatformAccount(Transaction& store, std::string_view uid) {
    store.Run("INSERT OR IGNORE INTO account (platform_uid) VALUES (?)", {uid});
    return IdOf(store.Run("SELECT id FROM account WHERE platform_uid = ?", {uid}).value());
}

std::string Admit(Transaction& store, AccountId account, const std::string& name) {
    const std::string token = Secrets::RandomText();
    store.Run("INSERT INTO token (hash, account) VALUES (?, ?)", {Secrets::HashToken(token), account});
    return json{{"token", token}, {"userId", std::to_string(account)}, {"nickName", name}}.dump();
}

}  // namespace

std::string Accounts::Register(Transaction& store, std::string_view body) {
    const json request = ParseRecord(body);
    const std::string username = RequireText(request, "username");
    const std::string hash = Secrets::HashPassword(RequireText(request, "password"));
    const auto row = store.Run("INSERT OR IGNORE INTO account (username, password_hash) VALUES (?, ?) RETURNING id",
                               {username, hash});
    if (!row) throw Refusal(ServerCode::NameTaken, "That account name is taken");
    return json{{"userId", row->front()}}.dump();
}

std::string Accounts::SignIn(Transaction& store, std::string_view body) const {
    const json request = ParseRecord(body);
    const std::string type = RequireText(request, "type");
    if (type == "PASSWORD") {
        const json& user = RequireMember(request, "userPassword", json::value_t::object);
        const std::string username = RequireText(user, "username");
        return Admit(store, CheckPassword(store, username, RequireText(user, "password")), username);
    }
    if (type == "QAVL") {
        const json& user = RequireMember(request, "userQavl", json::value_t::object);
        const std::string uid = RequireText(user, "uid");
        if (!Secrets::IsSignature(RequireText(user, "accessToken"), uid, platformKey_)) {
            throw Refusal(ServerCode::WrongAccessValue, "The platform's sign-in is not valid");
        }
        return Admit(store, PlatformAccount(store, uid), uid);
    }
    throw JsonError("type is neither PASSWORD nor QAVL");
}

std::string Accounts::ChangePassword(Transaction& store, std::string_view body) {
    const json request = ParseRecord(body);
    const std::string newPassword = RequireText(request, "new_password");
    const AccountId account =
        CheckPassword(store, RequireText(request, "username"), RequireText(request, "old_password"));
    store.Run("UPDATE account SET password_hash = ?, updated = unixepoch() WHERE id = ?",
              {Secrets::HashPassword(newPassword), account});
    store.Run("DELETE FROM token WHERE account = ?", {account});
    return "{}";
}

std::string Accounts::SignOut(Transaction& store, std::string_view token, std::string_view body) {
    ParseRecord(body);
    store.Run("DELETE FROM token WHERE hash = ?", {Secrets::HashToken(token)});
    return "{}";
}

std::string Accounts::Describe(Transaction& store, AccountId asking, std::string_view userId) {
    if (userId != std::to_string(asking)) throw Refusal(v1::INVALID_PARAM, "user_id is not the signed-in user's");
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
