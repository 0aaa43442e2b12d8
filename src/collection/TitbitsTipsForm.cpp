/*
 * Asks whether to buy one titbit, sends the purchase and spreads the news of its success. OnOpen
 * takes the titbit's id and a copy of its row, and OnClickConfirm sends both along with the
 * request. One shared callback handles success and failure; after a success it closes the dialog
 * where that still fits and calls AnnounceUnlock, which fires the event that the titbits page
 * redraws on and then reports the purchase.
 */
#include "collection/TitbitsTipsForm.h"

#include "core/DataTableExtension.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "core/text/LocalizationExtension.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "framework/LocalizationComponent.h"
#include "framework/event/EventComponent.h"
#include "net/WebReqMgr.h"

namespace reelpath {
namespace {

constexpr int kPriceWord = 110;

// The purchase is the server's once it answers, whether or not the dialog is still open for it.
void AnnounceUnlock(Ref<Component> sender, int titbitId, const std::optional<DRTitbits>& cfg) {
    GameManager::Event().Fire<TitbitUnlockEventArgs>(std::move(sender), titbitId);
    // The event needs just the id, but the report takes its character and clip from the row, so
    // without a row it is left out.
    if (!cfg) return;
    ReportTitbitData report{.character_id = cfg->character, .character = std::nullopt, .clip_id = cfg->Id};
    if (const DRCharacter* character = FindRow<DRCharacter>(cfg->character))
        report.character = LocalizationExtension::LoadLanguage(character->name);
    if (WebReqMgr* client = WebReqMgr::Instance()) client->ReportUnlockTitbit(report);
}

}  // namespace

void TitbitsTipsForm::Describe(LayoutTypeBuilder<TitbitsTipsForm>& type) {
    type.Handler("OnClickConfirm", &TitbitsTipsForm::OnClickConfirm)
        .Handler("OnClickCancel", &TitbitsTipsForm::OnClickCancel)
        .Handler("OnConfirmHover", &TitbitsTipsForm::OnConfirmHover)
        .Handler("OnConfirmHovereExit", &TitbitsTipsForm::OnConfirmHovereExit)
        .Handler("OnCancelHover", &TitbitsTipsForm::OnCancelHover)
        .Handler("OnCancelHovereExit", &TitbitsTipsForm::OnCancelHovereExit)
        .Handler("PlayHoverSound", &TitbitsTipsForm::PlayHoverSound);
}

void TitbitsTipsForm::OnInit(const UserData& userData) {
    UGuiForm::OnInit(userData);
    numText = Find<Label>("Bg/Rose/Num");
    Find<Button>("Bg/BtnClose").onClick.Add([this] { OnClickClose(); });
    confirm_ = HoverLook(Find("Bg/ButtonConfirm"));
    cancel_ = HoverLook(Find("Bg/ButtonCancel"));
}

void TitbitsTipsForm::OnOpen(const UserData& userData) {
    UGuiForm::OnOpen(userData);
    // The dialog may have been closed with the pointer over a button, so both looks are put back
    // on opening.
    confirm_.SetHovered(false);
    cancel_.SetHovered(false);
    const int* id = As<int>(userData);
    titbitsId = id ? *id : 0;
    // A row of an earlier opening would report the purchase under another clip.
    titbitsCfg.reset();
    const DRTitbits* row = FindRow<DRTitbits>(titbitsId);
    if (!row) return;
    // The row is copied, so that the request's callbacks can carry it on their own.
    titbitsCfg = *row;
    if (const FontAsset* font = GetTMPFontAsset(GameManager::Localization().GetLanguage())) numText->SetFont(font);
    numText->SetText(LocalizationExtension::FormatWord(kPriceWord, row->unlockPay));
}

void TitbitsTipsForm::OnUpdate(float, float) {
    if (Input::Get().TakeKey(Key::Escape)) Close();
}

void TitbitsTipsForm::OnClickConfirm() {
    PlayUISound(UISound::Click);
    if (unlocking_) return;
    // Set before the request goes out, so that a second click on confirm does not buy twice.
    unlocking_ = true;
    v1::UnlockTitbitReq request;
    request.set_titbit_id(titbitsId);
    const auto answered = [self = Ref(*this), opening = SerialId()](bool unlocked, int titbitId,
                                                                    const std::optional<DRTitbits>& cfg) {
        // Cleared on failure as well, so the player can try again.
        if (self) self->unlocking_ = false;
        if (!unlocked) return;
        // The dialog may have been left and opened again meanwhile; what it offers now may be what was just bought.
        if (self && self->IsRunning() && (self->SerialId() == opening || self->titbitsId == titbitId)) self->Close();
        // The form may be gone by now, in which case the event goes out without a sender.
        AnnounceUnlock(self ? Ref<Component>(*self) : nullptr, titbitId, cfg);
    };
    if (WebReqMgr* client = WebReqMgr::Instance())
        client->ReqUnlockTitbits(
            request, [answered, id = titbitsId, cfg = titbitsCfg] { answered(true, id, cfg); },
            [answered, id = titbitsId] { answered(false, id, std::nullopt); });
}

void TitbitsTipsForm::OnClickCancel() {
    PlayUISound(UISound::Click);
    Close();
}

void TitbitsTipsForm::OnClickClose() {
    PlayUISound(UISound::Click);
    Close();
}

}  // namespace reelpath
