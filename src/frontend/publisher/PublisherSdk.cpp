#include "frontend/publisher/PublisherSdk.h"

#include <algorithm>

#include "engine/system/Application.h"
#include "engine/system/Background.h"
#include "engine/system/Error.h"
#include "engine/system/Parse.h"

namespace reelpath {
namespace {

constexpr size_t kGameKeyLength = 5;

bool IsGameKey(std::string_view key) {
    return key.size() == kGameKeyLength && std::ranges::all_of(key, [](char c) { return c >= '0' && c <= '9'; });
}

// What it throws is logged, and so never quotes the file.
PlatformUser ReadIdentity() {
    const Path file = Application::Get().DataFolder() / "platform.identity";
    if (!IsFile(file)) throw Error("{} is missing; run.sh makes it", file.string());
    const std::string text = ReadFile(file);
    const auto words = SplitWords(text);
    if (words.size() != 2) throw Error("{} does not hold a user id and an access token", file.string());
    const std::string uid(words[0]);
    return {.uid = uid, .nickname = uid, .type = "device", .accessToken = std::string(words[1])};
}

}  // namespace

void PublisherSdk::Init(const std::string& gameKey, Orientation, std::shared_ptr<InitListener> listener) {
    initialized_ = IsGameKey(gameKey);
    Background::Get().Post([succeeded = initialized_, listener = std::move(listener)] {
        succeeded ? listener->OnInitSuccess() : listener->OnInitFailed(BadGameKey, "the game's key is not five digits");
    });
}

void PublisherSdk::Login() {
    Background::Get().Post([self = Ref(*this)] {
        if (self) self->FinishLogin();
    });
}

void PublisherSdk::FinishLogin() {
    const auto listener = userListener_;
    if (!listener) return;
    if (!initialized_) return listener->OnLoginFailed(NotInitialized, "the platform has not been initialised");

    PlatformUser user;
    try {
        user = ReadIdentity();
    } catch (const Error& failure) {
        return listener->OnLoginFailed(NoIdentity, failure.what());
    }
    const auto before = std::exchange(user_, user);
    if (before && before->uid != user.uid) listener->OnSwitchAccount(user);
    listener->OnLoginSuccess(user);
}

}  // namespace reelpath
