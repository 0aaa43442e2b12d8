// The first phase: reads the configs, settles language, quality and sound, loads the tables, and then keeps the launch
// screen open, with a Ref to this as its user data, until that reports the end of the intro.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/procedure/GameProcedureBase.h"
#include "engine/system/Signal.h"

namespace reelpath {

class ProcedureLaunch : public GameProcedureBase {
public:
    ProcedureLaunch() : GameProcedureBase("ProcedureLaunch") {}

    bool IsVideoComplete = false;

    // Further things that the launch can be made to wait for.
    void LoadDictionary(const std::string& dictionaryName);
    void LoadFont();
    void LoadFontAsset();
    static void DeleteTemporaryVideos();

private:
    void OnEnter() override;
    void OnUpdate(float, float) override;
    void OnLeave(bool isShutdown) override;

    void SubscribeEvents();
    void InitAll();
    void InitBaseConfig();
    void InitLanguageSetting();
    void InitQualitySetting();
    void InitSoundSetting();
    void InitDataTable();
    void LoadDatable(const std::string& tableName);
    bool IsReady() const;
    void OpenLaunchForm();

    bool _isDisplayedLaunch = false;
    bool _isLanguageInitComplete = false;
    bool _isQualityInitComplete = false;
    bool _isSoundInitComplete = false;
    // Nothing waits for it: the game talks to its server over HTTPS, never through a socket channel.
    bool _isNetworkInitComplete = false;
    // Whether each requested asset has loaded.
    std::map<std::string, bool> m_LoadResFlag;
    std::vector<Subscription> subscriptions_;
};

}  // namespace reelpath
