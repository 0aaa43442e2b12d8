// Reads the build config and the server config.
#pragma once

#include <string>

#include "framework/ConfigComponent.h"

namespace reelpath {

// The socket address of the server config. The game speaks HTTPS and makes no use of it.
namespace NetworkExtension {
inline std::string GameServerIP;
inline int GameServerPort = 0;
}  // namespace NetworkExtension

// What differs from one build to another. A build may leave each of them out of its config, and then it is empty.
namespace BuildSettings {
// Opened in the browser from the settings screen.
inline std::string PrivacyUrl;
// Opened in the browser from the cloud-gaming edition's settings screen.
inline std::string CloudLinkUrl;
// The game's key on the publisher's platform.
inline std::string GameKey;

// For the part that needs one of them: false, after a warning that names the key, when the build has left it out.
bool IsSet(const std::string& value, std::string_view key);
}  // namespace BuildSettings

// The answer to a version check.
struct VersionInfo {
    std::string LatestGameVersion;
    std::string ApplicableGameVersion;
    int LatestInternalResourceVersion = 0;
    std::string ResourceUpdateUrl;
    int ResourceLength = 0;
    int ResourceHashCode = 0;
    int ResourceZipLength = 0;
    int ResourceZipHashCode = 0;
};

class BaseConfigComponent : public Component {
public:
    // A text that does not parse is logged and sets nothing. One that is missing, or lacks a key that the launch
    // needs, throws an Error that names the file.
    void InitBuildConfig();
    void InitServerConfig();

    // The names of the config texts, from the scene.
    std::string m_BuildConfig;
    std::string m_ServerConfig;
    std::string m_DefaultConfig;

private:
    void Start() override;

    template <class Apply>
    void InitConfig(const std::string& name, std::string_view parseFailure, Apply apply);

    Ref<ConfigComponent> m_ConfigComponent;
};

}  // namespace reelpath
