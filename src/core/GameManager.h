// The entry object of the first scene, through which all code reaches the framework's services and the game's own
// components. After a restart these are new ones, so nobody should keep them.
#pragma once

#include <functional>
#include <string>

#include "engine/system/Signal.h"
#include "framework/BaseComponent.h"

namespace reelpath {

class BaseConfigComponent;
class CameraComponent;
class ConfigComponent;
class DataTableComponent;
class EventComponent;
class HttpClient;
class LocalizationComponent;
class MediaPlayerComponent;
class ProcedureComponent;
class ResourceComponent;
class SceneLoader;
class SettingComponent;
class SoundComponent;
class UIComponent;

class GameManager : public Component {
public:
    // Each throws an Error while there is no such component.
    static BaseComponent& Base();
    static DataTableComponent& DataTable();
    static ConfigComponent& Config();
    static EventComponent& Event();
    static LocalizationComponent& Localization();
    static SettingComponent& Setting();
    static SoundComponent& Sound();
    static UIComponent& UI();
    static ProcedureComponent& Procedure();
    static ResourceComponent& Resource();
    static SceneLoader& Scene();
    static HttpClient& WebRequest();
    static CameraComponent& Camera();
    static BaseConfigComponent& BaseConfig();
    static MediaPlayerComponent& MediaPlayer() { return findMediaPlayer(); }

    // Of the signed-in user; empty before a sign-in.
    static std::string UserId() { return findUserId ? findUserId() : ""; }

    static void ShutDown(ShutdownType type) { Base().Shutdown(type); }

    // What lies above this layer is handed in by the application.
    static inline std::function<MediaPlayerComponent&()> findMediaPlayer;
    static inline std::function<std::string()> findUserId;

private:
    void Awake() override;
    void Update() override;

    Subscription formFailures_;
    Subscription settingFailures_;
    // The settings could not be saved, and the player has not been told yet.
    bool notSaved_ = false;
};

}  // namespace reelpath
