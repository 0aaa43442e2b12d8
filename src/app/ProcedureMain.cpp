/*
 * Runs the signed-in phase as a chain of requests: user data, then unlocked chapters, then the
 * menu. A failure of either request leads to a dialog whose retry starts the chain from the
 * beginning.
 */
#include "app/ProcedureMain.h"

#include "core/Const.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "core/adapters/ResolutionMgr.h"
#include "core/form/UIExtension.h"
#include "core/text/LocalizationExtension.h"
#include "core/text/Word.h"
#include "engine/system/Application.h"
#include "framework/SettingComponent.h"
#include "framework/event/EventComponent.h"
#include "net/WebReqMgr.h"

namespace reelpath {
namespace {

void SeedVoiceSetting() {
    SettingComponent& settings = GameManager::Setting();
    const std::string key = Const::PerUser(Const::SettingKey::ManSoundOpen);
    // Written only when absent, so a choice the player has made is kept.
    if (settings.HasSetting(key)) return;
    settings.SetBool(key, true);
    settings.Save();
}

}  // namespace

// The returned callable takes any arguments and drops them, so the same step can serve as a
// request's callback, a dialog's click handler and an event handler.
auto ProcedureMain::Later(void (ProcedureMain::*step)()) {
    return [self = Ref(*this), step](const auto&...) {
        if (self) std::invoke(step, *self);
    };
}

void ProcedureMain::OnEnter() {
    GameProcedureBase::OnEnter();
    if (ResolutionMgr* resolution = ResolutionMgr::Instance()) resolution->SetResolution();
    SeedVoiceSetting();
    FetchUserData();
}

void ProcedureMain::FetchUserData() {
    // Ends the wait for the dialog's event, so that it cannot start a second fetch beside this
    // one.
    retryOnDismissal_ = {};
    if (WebReqMgr* client = WebReqMgr::Instance())
        client->GetUserData(Later(&ProcedureMain::FetchChapters), Later(&ProcedureMain::OfferRetry));
}

void ProcedureMain::FetchChapters() {
    if (WebReqMgr* client = WebReqMgr::Instance())
        client->GetUnlockChapter({}, Later(&ProcedureMain::OpenMenu), Later(&ProcedureMain::OfferRetry));
}

void ProcedureMain::OpenMenu() {
    UIExtension::OpenUIForm(UIFormId::MenuForm);
    if (WebReqMgr* client = WebReqMgr::Instance()) {
        // Neither call has a callback, so the menu does not wait for them. The achievement page
        // draws its first showing from the list asked for here.
        client->GetAchievementList();
        client->GetMomentListData();
    }
}

void ProcedureMain::OfferRetry() {
    using LocalizationExtension::LoadLanguage;
    const auto retry = Later(&ProcedureMain::FetchUserData);
    UIExtension::OpenDialog({.Mode = 2,
                             .Message = LoadLanguage(Word::SaveUnavailable),
                             .OfferNotToAsk = false,
                             .ConfirmText = LoadLanguage(Word::TryAgain),
                             .OnClickConfirm = retry,
                             .CancelText = LoadLanguage(Word::Quit),
                             .OnClickCancel = [](const std::string&) { Application::Get().RequestQuit(); }});
    // There is no screen behind the dialog to go back to.
    retryOnDismissal_ = GameManager::Event().Subscribe<DialogEventArgs>(retry);
}

}  // namespace reelpath
