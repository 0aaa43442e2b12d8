/*
 * Loads two config texts through one ConfigComponent and copies their values into globals: the
 * versions into the base component, the rest into BuildSettings and NetworkExtension. InitConfig
 * does the shared work of reading, parsing and naming the file in an error, and each public method
 * passes it a lambda that picks the keys.
 */
#include "core/BaseConfigComponent.h"

#include "core/AssetUtility.h"
#include "core/Const.h"
#include "core/GameManager.h"
#include "framework/FindService.h"
#include "framework/ResourceComponent.h"

namespace reelpath {

void BaseConfigComponent::Start() {
    // InitConfig uses this reference without a check, so Start has to run before either Init
    // method.
    m_ConfigComponent = TryFindService<ConfigComponent>(*this);
    if (!m_ConfigComponent) Log::Fatal("Config component is invalid.");
}

namespace {

// Asking HasConfig first keeps a key that was left out from ending the load.
std::string Optional(const ConfigComponent& config, std::string_view key) {
    return config.HasConfig(key) ? config.GetString(key) : std::string();
}

}  // namespace

bool BuildSettings::IsSet(const std::string& value, std::string_view key) {
    if (value.empty()) Log::Warning("The build config has no \"{}\".", key);
    return !value.empty();
}

template <class Apply>
void BaseConfigComponent::InitConfig(const std::string& name, std::string_view parseFailure, Apply apply) {
    const std::string asset = AssetUtility::GetConfigAsset(name);
    const std::string text = ReadFile(ResourceComponent::PathOf(asset));
    if (!m_ConfigComponent->ParseConfig(text)) return Log::Error("{}", parseFailure);
    try {
        // Runs only after a successful parse. Values set before a missing key is met stay set.
        apply(*m_ConfigComponent);
    } catch (const Error& missingKey) {
        // The path goes in front of the message, since the key alone would not tell which of the
        // two texts lacks it.
        throw Error("{}: {}", asset, missingKey.what());
    }
}

void BaseConfigComponent::InitBuildConfig() {
    InitConfig(m_BuildConfig, "Build config parse failure.", [](const ConfigComponent& config) {
        // These two are required, while the three read through Optional may be absent.
        GameManager::Base().GameVersion = config.GetString(Const::BuildConfigKey::GameVersion);
        GameManager::Base().InternalVersion = config.GetInt(Const::BuildConfigKey::InternalVersion);
        BuildSettings::PrivacyUrl = Optional(config, Const::BuildConfigKey::PrivacyUrl);
        BuildSettings::CloudLinkUrl = Optional(config, Const::BuildConfigKey::CloudLinkUrl);
        BuildSettings::GameKey = Optional(config, Const::BuildConfigKey::GameKey);
    });
}

void BaseConfigComponent::InitServerConfig() {
    InitConfig(m_ServerConfig, "Server config parse failure.", [](const ConfigComponent& config) {
        NetworkExtension::GameServerIP = config.GetString(Const::ServerConfigKey::GameServerIP);
        NetworkExtension::GameServerPort = config.GetInt(Const::ServerConfigKey::GameServerPort);
    });
}

}  // namespace reelpath
