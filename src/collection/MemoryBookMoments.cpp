/*
 * Fills the moment slots of the selected right-hand page and handles clicks on them. Pages are
 * registered with AddPage and chosen by index; SetMomentInfo then sets each slot's look and
 * records in dicMomentState whether that moment is unlocked. SetMomentProgress reads those records
 * for the slider, the counts and the marks, so it has to run after them. A click replays an opened
 * moment at once, while a new one is first opened through the server.
 */
#include "collection/MemoryBookMoments.h"

#include <fmt/format.h>

#include "collection/MemoryBookRules.h"
#include "collection/MemoryForm.h"
#include "core/AtlasTools.h"
#include "core/form/UGuiForm.h"
#include "core/form/UIExtension.h"
#include "core/text/LocalizationExtension.h"
#include "core/text/LocalizationId.h"
#include "engine/ui/Button.h"
#include "media/PlayVideoClass.h"
#include "net/PlayerDataModel.h"
#include "net/WebReqMgr.h"

namespace reelpath {
namespace {

constexpr char kMomentPrefix[] = "Moment_";

void PlayMoment(const std::string& video) {
    UIExtension::OpenUIForm(UIFormId::PlayVideoForm, PlayVideoClass(v1::RESOURCE_TYPE_MOMENT, video));
}

}  // namespace

void MemoryBookMoments::AddPage(SceneObject& right) {
    pages_.push_back({.root = right,
                      .slider = right.Find<Slider>("Progress/Slider"),
                      .progress = right.Find<Label>("Progress/Precent/Text_Progress"),
                      .total = right.Find<Label>("Progress/Precent/Text_Total"),
                      .completeState = right.Find("MomentCompleteState")});
}

void MemoryBookMoments::SelectPage(int index) {
    // An index outside the registered pages is ignored, and the earlier selection stays.
    if (index >= 0 && index < std::ssize(pages_)) selected_ = index;
}

MemoryBookMoments::RightPage* MemoryBookMoments::Selected() {
    // Null means that no page can be used, and both callers then leave the screen as it is.
    return selected_ >= 0 && selected_ < std::ssize(pages_) ? &pages_[selected_] : nullptr;
}

void MemoryBookMoments::SetMomentInfo(const DRCharacter& character) {
    RightPage* page = Selected();
    if (!page || !page->root) return;
    const PlayerDataModel& model = PlayerDataModel::Instance();
    const int id = character.Id;
    auto& states = dicMomentState[id];

    for (SceneObject* slot : page->root->Children()) {
        // Children with other names may sit beside the slots and are passed over.
        if (slot->Name().find(kMomentPrefix) == std::string::npos) continue;
        if (SceneObject* marker = slot->TryFind("Normal/New")) marker->Hide();
        const int k = NumberAfter(slot->Name(), kMomentPrefix);
        // The number in the name is the index into the character's arrays, counted from 1:
        // Moment_3 reads element 3 of picture and text. The range is checked before anything is
        // read with it.
        if (k < 1 || k > kMomentsPerCharacter) continue;
        const bool opened = model.IsMomentOpened(id, k);
        const MomentLook look = MomentLookOf(character.momentUnlock[k], model.IsMomentUnlock(id, k), opened);
        const bool isNew = look == MomentLook::New;
        SceneObject& normal = slot->Find("Normal");
        normal.SetActive(look != MomentLook::Locked);
        slot->Find("Lock").SetActive(look == MomentLook::Locked);
        normal.Find("New").SetActive(isNew);
        normal.Find<Image>("Pic").SetSprite(AtlasTools::Instance().GetSprite(character.picture[k]));
        auto& desc = normal.Find<Label>("Desc");
        desc.Object().GetOrAdd<LocalizationId>().SetLocalizationId(character.text[k]);
        desc.SetText(LocalizationExtension::LoadLanguage(character.text[k]));
        // The row is captured by reference, so it must live as long as the button's handler. isNew
        // and opened are copied and keep the values of this filling.
        normal.Find<Button>("Bg").onClick.Set([this, &character, k, isNew, opened, slot = Ref(*slot)] {
            OnClickMoment(character, k, isNew, opened, slot);
        });
        // A new moment counts as unlocked here even if it has not been watched yet.
        states[k] = look != MomentLook::Locked;
    }
    SetMomentProgress(id);
}

void MemoryBookMoments::OnClickMoment(const DRCharacter& character, int index, bool isNew, bool opened,
                                      Ref<SceneObject> slot) {
    const auto* memory = form_.Object().Get<MemoryForm>();
    // While an earlier open request is under way, a click is dropped before it makes a sound.
    if (memory && memory->Waiting().IsWaiting(Const::ServerAPI::OpenMoment.path)) return;
    form_.PlayUISound(UISound::Click);
    if (!slot) return;
    slot->Find("Normal").Show();
    const std::string& video = character.moment[index];
    // An opened moment needs no request. One that is neither opened nor new stops at the next
    // test.
    if (opened) return PlayMoment(video);
    if (!isNew) return;
    v1::OpenMomentReq request;
    request.set_character_id(character.Id);
    request.set_index(index);
    // The replay opens over this screen only while it is still the one that asked.
    if (WebReqMgr* client = WebReqMgr::Instance())
        client->ReqOpenMoment(request, [form = Ref(form_), opening = form_.SerialId(), slot, video] {
            // The slot may be gone when the answer arrives. Its marker is hidden whether or not
            // the replay still opens.
            if (slot) {
                if (SceneObject* marker = slot->TryFind("Normal/New")) marker->Hide();
            }
            if (form && form->Object().IsShown() && form->SerialId() == opening) PlayMoment(video);
        });
}

void MemoryBookMoments::SetMomentProgress(int characterId) {
    RightPage* page = Selected();
    if (!page) return;
    const auto& states = dicMomentState[characterId];
    // The total is the number of moments recorded for this character, so it follows the slots that
    // were filled.
    const int total = static_cast<int>(states.size());
    const int open = static_cast<int>(std::ranges::count_if(states, [](const auto& entry) { return entry.second; }));
    // With 3 of 8 unlocked the slider stands at 0.375. No records gives 0 instead of a division by
    // zero.
    page->slider->SetValue(total > 0 ? static_cast<float>(open) / static_cast<float>(total) : 0.f);
    page->progress->SetText(fmt::format("{}", open));
    page->total->SetText(fmt::format("{}", total));
    const auto marks = page->completeState->Children();
    for (size_t i = 0; i < marks.size(); ++i) {
        // Marks count from 0 and moments from 1, so the first mark shows moment 1. A mark without
        // a record keeps its sprite.
        const auto state = states.find(static_cast<int>(i) + 1);
        if (state == states.end()) continue;
        if (auto* image = marks[i]->Get<Image>())
            image->SetSprite(
                AtlasTools::Instance().GetSprite(state->second ? "Memory/moment_done" : "Memory/moment_undone"));
    }
}

}  // namespace reelpath
