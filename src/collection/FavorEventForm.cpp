/*
 * Holds one chosen character id while the pop-up is open and sends it out as an event when the
 * player confirms. Opening takes the id from the caller, pairs characters with the child slots by
 * position and lights the slot that matches; a click on a slot moves both the light and the id.
 * Confirm and cancel share a coroutine that closes the form a frame later, and closing_ holds off
 * both buttons and Escape in the meantime.
 */
#include "collection/FavorEventForm.h"

#include <fmt/format.h>

#include "core/AtlasTools.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "core/text/LocalizationExtension.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "framework/event/EventComponent.h"
#include "net/Characters.h"

namespace reelpath {
namespace {

constexpr int kDescWord = 122;
constexpr size_t kShown = 5;
constexpr float kOtherAlpha = 0.6f;

}  // namespace

void FavorEventForm::Describe(LayoutTypeBuilder<FavorEventForm>& type) {
    type.Handler("OnClickItem", &FavorEventForm::OnClickItem)
        .Handler("OnClickConfirm", &FavorEventForm::OnClickConfirm)
        .Handler("OnClickCancel", &FavorEventForm::OnClickCancel)
        .Handler("OnClickClose", &FavorEventForm::OnClickClose)
        .Handler("OnConfirmHover", &FavorEventForm::OnConfirmHover)
        .Handler("OnConfirmHoverExit", &FavorEventForm::OnConfirmHoverExit)
        .Handler("OnCancelHover", &FavorEventForm::OnCancelHover)
        .Handler("OnCancelHoverExit", &FavorEventForm::OnCancelHoverExit);
}

void FavorEventForm::OnInit(const UserData& userData) {
    UGuiForm::OnInit(userData);
    CancelNormal = Find("Bg/BtnCancel/Normal");
    CancelSelect = Find("Bg/BtnCancel/Select");
    ConfirmNormal = Find("Bg/BtnConfirm/Normal");
    ConfirmSelect = Find("Bg/BtnConfirm/Select");
    Horizontal = Find("Bg/Horizontal");
    Desc = Find<Label>("Bg/Desc");
    Desc->SetText(LocalizationExtension::LoadLanguage(kDescWord));
}

void FavorEventForm::OnOpen(const UserData& userData) {
    UGuiForm::OnOpen(userData);
    // The flag is still set from the last closing when the same object is opened again, and would
    // block Confirm, Cancel and Escape.
    closing_ = false;
    const auto* data = As<UserDataArray>(userData);
    const int* characterId = data && !data->empty() ? As<int>(data->front()) : nullptr;
    if (!characterId) {
        Log::Warning("FavorEventForm is opened without a character; it shows the last choice.");
        // selectId, the slots and the looks of the buttons stay as they were.
        return;
    }
    selectId = *characterId;
    // exchange returns the old flag, so the list is fetched at the first opening that brings a
    // character and reused afterwards.
    if (!std::exchange(listed_, true)) characterList = CharactersInDisplayOrder();

    const std::vector<SceneObject*> slots = Horizontal->Children();
    if (characterList.size() < slots.size()) {
        // With 3 characters and 5 slots, slots 0 to 2 are on and slots 3 and 4 are off.
        for (size_t k = 0; k < slots.size(); ++k) slots[k]->SetActive(k < characterList.size());
    }
    // The smallest of the three counts is the bound, so neither characterList nor slots is read
    // past its end.
    for (size_t k = 0; k < std::min({characterList.size(), slots.size(), kShown}); ++k) {
        const DRCharacter& character = *characterList[k];
        SceneObject& slot = *slots[k];
        const std::string sprite = fmt::format("Storyline/{}", character.favorEventIcon);
        if (SpritePtr found = AtlasTools::Instance().GetSprite(sprite)) {
            slot.Require<Image>().SetSprite(std::move(found));
        } else {
            Log::Warning("FavorEventForm: there is no sprite \"{}\".", sprite);
        }
        // An id that belongs to none of these slots lights nothing, yet stays in selectId until a
        // slot is clicked.
        SetChosen(slot, character.Id == selectId);
    }
    ShowSelect(ConfirmNormal, ConfirmSelect, false);
    ShowSelect(CancelNormal, CancelSelect, false);
}

void FavorEventForm::OnUpdate(float, float) {
    if (!closing_ && Input::Get().TakeKey(Key::Escape)) Close();
}

void FavorEventForm::OnClickItem(int index) {
    // An index with no character behind it is dropped before the sound and before any slot
    // changes.
    if (index < 0 || size_t(index) >= characterList.size()) return;
    PlayUISound(UISound::Click);
    const std::vector<SceneObject*> slots = Horizontal->Children();
    // The loop visits all slots, as the one lit before has to go dark too.
    for (size_t k = 0; k < slots.size(); ++k) SetChosen(*slots[k], int(k) == index);
    selectId = characterList[index]->Id;
}

void FavorEventForm::SetChosen(SceneObject& slot, bool chosen) {
    slot.Find("Highlight").SetActive(chosen);
    slot.Require<Image>().SetColor({1, 1, 1, chosen ? 1 : kOtherAlpha});
}

void FavorEventForm::OnClickConfirm() {
    if (closing_) return;
    PlayUISound(UISound::Click);
    ShowSelect(ConfirmNormal, ConfirmSelect, true);
    StartRoutine(CloseAtFrameEnd(true));
}

void FavorEventForm::OnClickCancel() {
    if (closing_) return;
    PlayUISound(UISound::Click);
    ShowSelect(CancelNormal, CancelSelect, true);
    StartRoutine(CloseAtFrameEnd(false));
}

void FavorEventForm::OnClickClose() {
    PlayUISound(UISound::Click);
    closing_ = true;
    Close();
}

void FavorEventForm::OnConfirmHover() {
    PlayUISound(UISound::Hover);
    ShowSelect(ConfirmNormal, ConfirmSelect, true);
}

void FavorEventForm::OnCancelHover() {
    PlayUISound(UISound::Hover);
    ShowSelect(CancelNormal, CancelSelect, true);
}

// The pressed look is drawn once before the pop-up goes.
Routine FavorEventForm::CloseAtFrameEnd(bool confirmed) {
    // Set before the wait, so further presses of Confirm, Cancel or Escape find it during the
    // frame in between.
    closing_ = true;
    co_await NextFrame();
    Close();
    // Listeners hear of the choice after Close has been called. A cancel comes here with false and
    // sends nothing.
    if (confirmed) GameManager::Event().Fire<FavorEventFormCloseArgs>(this, selectId, true);
}

}  // namespace reelpath
