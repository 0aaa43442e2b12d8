#include "frontend/login/SavedAccount.h"

#include "engine/system/Preferences.h"
#include "engine/system/SecureStorage.h"

namespace reelpath::SavedAccount {
namespace {

constexpr char kAccountKey[] = "VorbelAccount";
constexpr char kPasswordKey[] = "VorbelPassword";

// The clear value goes even when there is no keyring to take it; it then serves this one last time.
void Read(const char* key, std::function<void(const std::string&)> done) {
    Preferences& preferences = Preferences::Get();
    const std::string clear = preferences.GetString(key);
    if (!clear.empty()) SecureStorage::Get().Write(key, clear);
    preferences.Remove(key);
    preferences.Save();
    SecureStorage::Get().Read(key, [clear, done = std::move(done)](const auto& kept) { done(kept.value_or(clear)); });
}

}  // namespace

void Load(std::function<void(const UserPassword&)> done) {
    // The storage answers in the order of asking.
    const auto username = std::make_shared<std::string>();
    Read(kAccountKey, [username](const std::string& value) { *username = value; });
    Read(kPasswordKey, [username, done = std::move(done)](const std::string& value) { done({*username, value}); });
}

void Store(const UserPassword& account) {
    SecureStorage::Get().Write(kAccountKey, account.username);
    SecureStorage::Get().Write(kPasswordKey, account.password);
}

}  // namespace reelpath::SavedAccount
