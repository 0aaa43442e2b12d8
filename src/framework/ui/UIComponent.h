// Opens and closes forms, which it knows by the asset path of their layout, in the groups below its object.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "framework/event/EventComponent.h"
#include "framework/ui/UIGroup.h"

namespace reelpath {

class UIComponent : public Component {
public:
    // Gives the opening's serial id. The form opens in a later frame, with OpenUIFormSuccessEventArgs, or
    // OpenUIFormFailureEventArgs tells why not.
    int OpenUIForm(std::string asset, std::string groupName, bool pauseCoveredUIForm, UserData userData);
    bool IsLoadingUIForm(std::string_view asset) const;

    // Null when there is none.
    UIGroup* GetUIGroup(std::string_view name) const;
    UIFormLogic* GetUIForm(std::string_view asset) const;
    bool HasUIForm(std::string_view asset) const { return GetUIForm(asset) != nullptr; }
    bool HasAnyUIForm() const;

    // Brings an open form to the top of its group.
    void RefocusUIForm(UIFormLogic& form, const UserData& userData = {});

    // At once, with CloseUIFormCompleteEventArgs. Nothing happens for a form that is not open.
    void CloseUIForm(UIFormLogic& form, const UserData& userData = {});
    void CloseAllLoadedUIForms();

private:
    struct Request {
        int serialId;
        std::string asset;
        std::string groupName;
        bool pauseCoveredUIForm;
        UserData userData;
        std::uint64_t frame;
    };

    void Awake() override;
    void Update() override;
    void OnDestroy() override { CloseAllLoadedUIForms(); }

    UIGroup* GroupOf(const UIFormLogic& form) const;
    void Open(const Request& request);
    UIFormLogic& Instance(const Request& request, UIGroup& group);
    void Close(UIGroup& group, UIFormLogic& form, const UserData& userData);

    Ref<EventComponent> events_;
    // Topmost first.
    std::vector<Ref<UIGroup>> groups_;
    std::deque<Request> loading_;
    std::vector<Ref<UIFormLogic>> closed_;
    int lastSerialId_ = 0;
};

}  // namespace reelpath
