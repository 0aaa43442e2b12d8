/*
 * Takes forms from request to opening to closing. OpenUIForm only queues a request; Update opens
 * it in a later frame, with a form kept in closed_ or, failing that, a newly loaded layout.
 * Closing takes the form out of its group, hides it and puts it into closed_ for the next opening
 * of the same asset. Opening, refocusing or closing a single form ends with a Refresh of its
 * group, once the order of the forms is settled.
 */
#include "framework/ui/UIComponent.h"

#include <algorithm>

#include "engine/system/Clock.h"
#include "engine/ui/Layout.h"
#include "framework/FindService.h"
#include "framework/ResourceComponent.h"
#include "framework/event/FrameworkEvents.h"

namespace reelpath {

void UIComponent::Awake() {
    events_ = TryFindService<EventComponent>(*this);
    std::vector<UIGroup*> groups = Object().GetAllInTree<UIGroup>();
    // Greatest depth first, the order that Update and GetUIForm go by; equal depths keep their
    // order in the tree. The groups are gathered only here, so one added later is not known.
    std::ranges::stable_sort(groups, std::greater(), &UIGroup::depth);
    groups_.assign(groups.begin(), groups.end());
}

int UIComponent::OpenUIForm(std::string asset, std::string groupName, bool pauseCoveredUIForm, UserData userData) {
    loading_.push_back({++lastSerialId_, std::move(asset), std::move(groupName), pauseCoveredUIForm,
                        std::move(userData), Clock::Get().Frame()});
    return lastSerialId_;
}

bool UIComponent::IsLoadingUIForm(std::string_view asset) const {
    return std::ranges::find(loading_, asset, &Request::asset) != loading_.end();
}

UIGroup* UIComponent::GetUIGroup(std::string_view name) const {
    const auto found = std::ranges::find_if(groups_, [&](const auto& group) { return group->name == name; });
    return found == groups_.end() ? nullptr : found->Get();
}

UIFormLogic* UIComponent::GetUIForm(std::string_view asset) const {
    for (const Ref<UIGroup>& group : groups_) {
        // When an asset is open in several groups, the form in the topmost of them is given.
        if (UIFormLogic* form = group->GetUIForm(asset)) return form;
    }
    return nullptr;
}

bool UIComponent::HasAnyUIForm() const {
    return std::ranges::any_of(groups_, [](const auto& group) { return group->UIFormCount() > 0; });
}

UIGroup* UIComponent::GroupOf(const UIFormLogic& form) const {
    const auto found = std::ranges::find_if(groups_, [&](const auto& group) { return group->Holds(form); });
    return found == groups_.end() ? nullptr : found->Get();
}

void UIComponent::Update() {
    // From the top down, so that the topmost form is the first to be offered a key.
    for (const Ref<UIGroup>& group : groups_) group->UpdateForms();

    // A request made in frame 10 opens in frame 11 at the earliest. Requests stand in order of
    // their frames, so the first one that is too new ends the loop, and a form that asks for
    // another in its OnOpen cannot keep it running.
    while (!loading_.empty() && loading_.front().frame < Clock::Get().Frame()) {
        // Taken off the queue before opening, so a request that fails is not tried again and those
        // behind it still get their turn.
        const Request request = std::move(loading_.front());
        loading_.pop_front();
        try {
            Open(request);
        } catch (const std::exception& failure) {
            Log::Error("Cannot open the form {}: {}", request.asset, failure.what());
            events_->Fire<OpenUIFormFailureEventArgs>(*this, request.asset, request.userData, failure.what());
        }
    }
}

void UIComponent::Open(const Request& request) {
    UIGroup* group = GetUIGroup(request.groupName);
    if (!group) throw Error("there is no UI group \"{}\"", request.groupName);
    UIFormLogic& form = Instance(request, *group);
    form.serialId_ = request.serialId;
    form.pausesCovered_ = request.pauseCoveredUIForm;
    // The form must be in the group before OnOpen, since CloseUIForm does nothing for a form
    // without a group, and the handler below depends on it.
    group->PutOnTop(form);
    try {
        form.OnOpen(request.userData);
    } catch (const std::exception&) {
        CloseUIForm(form);  // half opened, it might have no way out
        throw;
    }
    // Waits until OnOpen is through, because a form is to get OnOpen ahead of its depth, resume
    // and reveal calls.
    group->Refresh();
    events_->Fire<OpenUIFormSuccessEventArgs>(*this, request.asset, request.userData);
}

UIFormLogic& UIComponent::Instance(const Request& request, UIGroup& group) {
    const auto kept =
        std::ranges::find_if(closed_, [&](const auto& form) { return form && form->AssetName() == request.asset; });
    if (kept != closed_.end()) {
        UIFormLogic& form = **kept;
        // `form` refers to the component and not to the entry in closed_, so it stays valid after
        // the erase.
        closed_.erase(kept);
        // The form may have been closed in another group, so it moves to the one now asked for. It
        // skips OnInit, which it has had.
        form.Object().SetParent(group.Object());
        form.Object().Show();
        return form;
    }

    SceneObject& object = group.Object().Adopt(Layout::Load(ResourceComponent::PathOf(request.asset)));
    try {
        auto& form = object.Require<UIFormLogic>();
        form.assetName_ = request.asset;
        form.OnInit(request.userData);
        return form;
    } catch (const std::exception&) {
        // If the layout has no form at its root, or OnInit throws, the new object goes too;
        // otherwise it would stay under the group with no form to close it by.
        object.Destroy();
        throw;
    }
}

void UIComponent::RefocusUIForm(UIFormLogic& form, const UserData& userData) {
    UIGroup* group = GroupOf(form);
    if (!group) return;
    group->PutOnTop(form);
    group->Refresh();
    form.OnRefocus(userData);
}

void UIComponent::CloseUIForm(UIFormLogic& form, const UserData& userData) {
    UIGroup* group = GroupOf(form);
    if (!group) return;
    Close(*group, form, userData);
    group->Refresh();
}

void UIComponent::CloseAllLoadedUIForms() {
    // No refresh in between: a form that is about to close must not be resumed.
    for (const Ref<UIGroup>& group : groups_) {
        ++group->refreshes_;
        while (UIFormLogic* form = group->CurrentUIForm()) Close(*group, *form, {});
    }
}

void UIComponent::Close(UIGroup& group, UIFormLogic& form, const UserData& userData) {
    // Removed before OnClose, so that a CloseUIForm made from within that call finds no group and
    // returns, rather than closing the form twice. CloseAllLoadedUIForms also needs the removal to
    // get on to the next form.
    group.Remove(form);
    Log::Guarded([&] { form.OnClose(userData); });
    form.Object().Hide();
    closed_.emplace_back(form);
    events_->Fire<CloseUIFormCompleteEventArgs>(*this, form.AssetName(), userData);
}

}  // namespace reelpath
