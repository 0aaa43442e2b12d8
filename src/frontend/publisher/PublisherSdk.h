// The publisher platform as the game sees it. This platform has one user: the identity in the file "platform.identity"
// of the data folder, which is a user id and an access token with a blank between them. Listeners are called on the
// main thread, never before the call that they answer has returned.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/MonoSingleton.h"

namespace reelpath {

struct PlatformUser {
    std::string uid;
    std::string nickname;
    std::string type;
    // A secret.
    std::string accessToken;
};

class PublisherSdk : public MonoSingleton<PublisherSdk> {
public:
    static constexpr std::string_view kTypeName = "PublisherSdk";

    enum class Orientation { Landscape, Portrait };
    enum Failure { BadGameKey = 1, NotInitialized, NoIdentity };

    struct InitListener {
        virtual ~InitListener() = default;
        virtual void OnInitSuccess() = 0;
        virtual void OnInitFailed(int code, const std::string& message) = 0;
    };

    struct UserListener {
        virtual ~UserListener() = default;
        virtual void OnLoginSuccess(const PlatformUser& user) = 0;
        virtual void OnLoginFailed(int code, const std::string& message) = 0;
        // When a sign-in finds another user than the one before it.
        virtual void OnSwitchAccount(const PlatformUser& user) = 0;
    };

    // This platform keeps no achievements, and so reports none.
    struct AchievementListener {
        virtual ~AchievementListener() = default;
        virtual void OnAchievementIncremented() = 0;
        virtual void OnAchievementsCompleted() = 0;
    };

    // The key is five decimal digits. The orientation is for a platform's own screens, of which this one has none.
    void Init(const std::string& gameKey, Orientation orientation, std::shared_ptr<InitListener> listener);
    void Login();

    void SetUserListener(std::shared_ptr<UserListener> listener) { userListener_ = std::move(listener); }
    void SetAchievementListener(std::shared_ptr<AchievementListener> listener) {
        achievementListener_ = std::move(listener);
    }

private:
    void FinishLogin();

    bool initialized_ = false;
    std::optional<PlatformUser> user_;
    std::shared_ptr<UserListener> userListener_;
    std::shared_ptr<AchievementListener> achievementListener_;
};

}  // namespace reelpath
