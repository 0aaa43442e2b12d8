/*
 * Picks one of two cards from the values passed on opening, then runs a single chain of routines:
 * ShowResult fades the card in and awaits Hide, which fades it out, fires the event with the next
 * drama's id and closes the form.
 */
#include "play/CsResultForm.h"

#include <vector>

#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "core/form/UIExtension.h"
#include "framework/event/EventComponent.h"

namespace reelpath {
namespace {

// A missing or mistyped element reads as its type's default.
template <class T>
T Element(const std::vector<std::any>& values, size_t index) {
    // The pointer form of any_cast yields null for a wrong type instead of throwing. With only
    // {true} passed, the success card shows and the next id is 0.
    const T* value = index < values.size() ? std::any_cast<T>(&values[index]) : nullptr;
    return value ? *value : T();
}

}  // namespace

void CsResultForm::Describe(LayoutTypeBuilder<CsResultForm>& type) {
    type.Handler("OnClickClose", &CsResultForm::OnClickClose);
}

void CsResultForm::OnInit(const UserData& userData) {
    UGuiForm::OnInit(userData);
    // The card fades by itself, and slower than a dialog.
    m_TweenType = UITweenType::None;
    canvasGroup = Find<CanvasGroup>("CanvasGroup");
    successTrans = Find("CanvasGroup/Success");
    failTrans = Find("CanvasGroup/Fail");
}

void CsResultForm::OnOpen(const UserData& userData) {
    const auto* values = As<std::vector<std::any>>(userData);
    // Without the expected list, no card is chosen and no fade starts.
    if (!values) return;
    bSuccess = Element<bool>(*values, 0);
    next_drama_id = Element<int>(*values, 1);
    successTrans->SetActive(bSuccess);
    failTrans->SetActive(!bSuccess);
    StartRoutine(ShowResult());
}

Routine CsResultForm::ShowResult() {
    canvasGroup->SetAlpha(0);
    co_await UIExtension::FadeToAlpha(canvasGroup, 1, kFadeInTime);
    co_await Hide();
}

Routine CsResultForm::Hide() {
    canvasGroup->SetAlpha(1);
    co_await UIExtension::FadeToAlpha(canvasGroup, 0, kFadeOutTime);
    GameManager::Event().Fire<CSEventArgs>(*this, next_drama_id);
    Close();
}

void CsResultForm::OnClickClose() {
    PlayUISound(UISound::Click);
    Close();
}

}  // namespace reelpath
