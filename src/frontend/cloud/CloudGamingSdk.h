// The cloud-gaming service as the game sees it. When the service runs the game, its own client on the player's device
// mixes the sound and shows the picture; the game learns about that device and the cloud seat through two events, and
// sends the client events of its own. Events come on the main thread, never before the Init that they answer has
// returned, and only while the object given to Init lives.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/system/Signal.h"

namespace reelpath {

// What the client reports of the device that the player holds.
struct MobileDeviceInfo {
    struct Field {
        std::string_view name;
        std::variant<std::string, int> value;

        // "string" or "int".
        std::string_view TypeName() const;
        std::string ValueText() const;
    };

    std::string model;
    std::string system;
    int screenWidth = 0;
    int screenHeight = 0;
    int memoryMb = 0;
    // "Wi-Fi", "Ethernet" or "Offline".
    std::string network;
    // As "en" or "zh_TW".
    std::string locale;

    // Every field, in the order above, so that a reader can list the record without knowing it.
    std::vector<Field> Fields() const;
    // An object with a member for each field.
    std::string ToJson() const;
};

// The seat on the service that runs this game.
struct CloudDeviceInfo {
    std::string deviceId;
    // The name the service shows for the seat; not a secret.
    std::string identity;
};

class CloudGamingSdk : public MonoSingleton<CloudGamingSdk> {
public:
    static constexpr std::string_view kTypeName = "CloudGamingSdk";

    // How much of its own the service draws over the game: with Plain, nothing.
    enum class UiKind { Plain };

    // Answered by one of each event on the next frame, unless the host is gone by then. Another Init replaces the host.
    void Init(SceneObject& host, UiKind kind);
    // From Init until Shutdown, whether or not the host still lives.
    bool IsInitialized() const { return initialized_; }
    // False, with a warning, when the service has not been initialised.
    bool SendGameEvent(const std::string& text);
    // Drops the host and any event not yet delivered.
    void Shutdown();

    Signal<const MobileDeviceInfo&> onMobileDeviceInfo;
    Signal<const CloudDeviceInfo&> onCloudDeviceInfo;
    // Where a connected client would receive the game's events.
    Signal<const std::string&> onGameEvent;

private:
    void Deliver(int session);

    bool initialized_ = false;
    Ref<SceneObject> host_;
    // Counts the Inits and Shutdowns, so that an event posted for an earlier one is dropped.
    int session_ = 0;
};

}  // namespace reelpath
