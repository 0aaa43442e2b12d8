// Stands between the publisher's SDK and the login screen, and turns the SDK's listeners into two plain callbacks.
// It is part of the first scene.
#pragma once

#include <any>
#include <functional>
#include <string>

#include "engine/ui/LayoutTypes.h"

namespace reelpath {

class QavlUserListenerProxyCustom : public Component {
public:
    // Throws when the scene has none.
    static QavlUserListenerProxyCustom& Instance() { return *instance; }

    void InitSDK();
    void DoLogin();

    // Code 0 is success. Either may be unset.
    std::function<void(int code, const std::string& message)> onInitCallback;
    // The result is the PlatformUser, or else the message as a std::string.
    std::function<void(int code, const std::any& result)> onLoginCallback;

private:
    void Awake() override;
    void Start() override;

    static inline Ref<QavlUserListenerProxyCustom> instance;
};

}  // namespace reelpath
