/*
 * Passes the SDK's answers on to the component's two callbacks. Start registers the sign-in and
 * achievement listeners, InitSDK hands over the one for the initialisation, and DoLogin asks for a
 * sign-in that is answered through the listener from Start. The forwarding listeners look a
 * callback up only when an answer arrives, so it may be set or replaced after they were made.
 */
#include "frontend/publisher/QavlUserListenerProxyCustom.h"

#include "core/BaseConfigComponent.h"
#include "core/Const.h"
#include "frontend/publisher/PublisherSdk.h"

namespace reelpath {
namespace {

// The SDK's listeners outlive a restart, and the glue does not.
using Glue = Ref<QavlUserListenerProxyCustom>;

class QavlInitListenerProxy : public PublisherSdk::InitListener {
public:
    explicit QavlInitListenerProxy(Glue glue) : glue_(std::move(glue)) {}

    void OnInitSuccess() override { Forward(0, "初始化成功"); }
    void OnInitFailed(int code, const std::string& message) override { Forward(code, message); }

private:
    void Forward(int code, const std::string& message) const {
        if (glue_ && glue_->onInitCallback) glue_->onInitCallback(code, message);
    }

    Glue glue_;
};

class QavlUserListenerProxy : public PublisherSdk::UserListener {
public:
    explicit QavlUserListenerProxy(Glue glue) : glue_(std::move(glue)) {}

    void OnLoginSuccess(const PlatformUser& user) override { Forward(0, user); }
    void OnLoginFailed(int code, const std::string& message) override { Forward(code, message); }
    void OnSwitchAccount(const PlatformUser&) override {}

private:
    // Both callers convert to std::any, which stores a copy under its exact type: a receiver casts
    // to PlatformUser for code 0 and to std::string for a failure, and std::any_cast by value
    // throws on the wrong one.
    void Forward(int code, const std::any& result) const {
        if (glue_ && glue_->onLoginCallback) glue_->onLoginCallback(code, result);
    }

    Glue glue_;
};

// The game's achievements are its own server's business.
class QavlAchievementListenerProxy : public PublisherSdk::AchievementListener {
public:
    void OnAchievementIncremented() override {}
    void OnAchievementsCompleted() override {}
};

}  // namespace

void QavlUserListenerProxyCustom::Awake() {
    // Only an empty Ref is filled, so a second component that wakes does not displace the first.
    if (!instance) instance = *this;
}

void QavlUserListenerProxyCustom::Start() {
    if (PublisherSdk* sdk = PublisherSdk::Instance()) {
        sdk->SetUserListener(std::make_shared<QavlUserListenerProxy>(Ref(*this)));
        sdk->SetAchievementListener(std::make_shared<QavlAchievementListenerProxy>());
    }
}

void QavlUserListenerProxyCustom::InitSDK() {
    // Without a key the platform refuses, and the login screen tells the player so.
    BuildSettings::IsSet(BuildSettings::GameKey, Const::BuildConfigKey::GameKey);
    if (PublisherSdk* sdk = PublisherSdk::Instance())
        sdk->Init(BuildSettings::GameKey, PublisherSdk::Orientation::Portrait,
                  std::make_shared<QavlInitListenerProxy>(Ref(*this)));
}

// Start must have run, or no listener of this component hears the answer. Without an SDK instance
// no callback follows.
void QavlUserListenerProxyCustom::DoLogin() {
    if (PublisherSdk* sdk = PublisherSdk::Instance()) sdk->Login();
}

}  // namespace reelpath
