/*
 * Keeps one group's open forms in forms_, topmost first, and derives from that order how deep each
 * lies and whether it is covered or paused. PutOnTop and Remove change the list, Refresh walks it
 * and tells the forms, and UpdateForms hands the frame to those that are not paused. A form may
 * change the group from within such a call, so both walks go over a copy of the list.
 */
#include "framework/ui/UIGroup.h"

#include <algorithm>

#include "engine/system/Clock.h"
#include "engine/system/Log.h"
#include "engine/ui/Canvas.h"

namespace reelpath {

void UIGroup::Awake() {
    if (auto* helper = Object().Get<UIGroupHelperBase>()) helper->SetDepth(depth);
}

std::vector<UIFormLogic*> UIGroup::GetAllUIForms() const {
    std::vector<UIFormLogic*> forms;
    for (const Ref<UIFormLogic>& form : forms_) {
        if (form) forms.push_back(form.Get());
    }
    return forms;
}

UIFormLogic* UIGroup::CurrentUIForm() const {
    const auto forms = GetAllUIForms();
    return forms.empty() ? nullptr : forms.front();
}

UIFormLogic* UIGroup::GetUIForm(std::string_view asset) const {
    const auto forms = GetAllUIForms();
    const auto found = std::ranges::find(forms, asset, &UIFormLogic::AssetName);
    return found == forms.end() ? nullptr : *found;
}

bool UIGroup::Holds(const UIFormLogic& form) const {
    return std::ranges::find(forms_, &form, &Ref<UIFormLogic>::Get) != forms_.end();
}

void UIGroup::PutOnTop(UIFormLogic& form) {
    std::erase(forms_, Ref(form));
    forms_.emplace(forms_.begin(), form);
}

void UIGroup::Remove(UIFormLogic& form) {
    std::erase(forms_, Ref(form));
    SetCovered(form, true);
    SetPaused(form, true);
}

void UIGroup::Refresh() {
    const unsigned refresh = ++refreshes_;
    const auto forms = GetAllUIForms();
    bool paused = false;
    // Three forms get the places 3, 2 and 1 from the top down.
    for (int place = std::ssize(forms); UIFormLogic * form : forms) {
        const bool covered = form != forms.front();
        // Any of these calls may close a form, and the refresh that follows from that does the rest.
        const auto step = [&](auto call) {
            if (refresh == refreshes_) Log::Guarded(call);
        };
        step([&] { form->OnDepthChanged(depth, place--); });
        // Covering goes before pausing, and revealing, in the last step, after resuming; a call
        // that finds its state already set does nothing.
        step([&] { covered ? SetCovered(*form, true) : void(); });
        step([&] { SetPaused(*form, paused); });
        step([&] { SetCovered(*form, covered); });
        // Affects only the forms below: if the second of three pauses what it covers, just the
        // third is paused.
        paused |= form->pausesCovered_;
    }
}

void UIGroup::UpdateForms() {
    const Clock& clock = Clock::Get();
    std::vector<UIFormLogic*> running = GetAllUIForms();
    std::erase_if(running, [](const UIFormLogic* form) { return form->paused_; });
    for (UIFormLogic* form : running) {
        // An earlier form's update may have paused this one since the list was made.
        if (!form->paused_) Log::Guarded([&] { form->OnUpdate(clock.DeltaTime(), clock.UnscaledDeltaTime()); });
    }
}

void UIGroup::SetPaused(UIFormLogic& form, bool paused) {
    // The new state is stored before the form is told, and a repeated request ends here without a
    // second call.
    if (std::exchange(form.paused_, paused) == paused) return;
    if (auto* canvas = form.Object().Get<Canvas>()) canvas->SetReceivesInput(!paused);
    Log::Guarded([&] { paused ? form.OnPause() : form.OnResume(); });
}

void UIGroup::SetCovered(UIFormLogic& form, bool covered) {
    if (std::exchange(form.covered_, covered) == covered) return;
    Log::Guarded([&] { covered ? form.OnCover() : form.OnReveal(); });
}

}  // namespace reelpath
