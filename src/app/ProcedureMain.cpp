#include "app/ProcedureMain.h"

#include "core/Const.h"
#include "core/GameManager.h"
#include "core/adapters/ResolutionMgr.h"
#include "framework/SettingComponent.h"

namespace reelpath {
namespace {

void SeedVoiceSetting() {
    SettingComponent& settings = GameManager::Setting();
    const std::string key = Const::PerUser(Const::SettingKey::ManSoundOpen);
    if (settings.HasSetting(key)) return;
    settings.SetBool(key, true);
    settings.Save();
}

}  // namespace

void ProcedureMain::OnEnter() {
    GameProcedureBase::OnEnter();
    ResolutionMgr::Instance()->SetResolution();
    SeedVoiceSetting();
}

}  // namespace reelpath
