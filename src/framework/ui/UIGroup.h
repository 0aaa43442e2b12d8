// A stack of open forms, which are its object's children.
#pragma once

#include <string>
#include <vector>

#include "framework/ui/UIFormLogic.h"

namespace reelpath {

// A component beside a group that sorts it among the others.
class UIGroupHelperBase : public Component {
public:
    virtual void SetDepth(int depth) = 0;
};

class UIGroup : public Component {
public:
    int UIFormCount() const { return std::ssize(GetAllUIForms()); }
    // The topmost; null when there is none.
    UIFormLogic* CurrentUIForm() const;
    UIFormLogic* GetUIForm(std::string_view asset) const;
    // Topmost first.
    std::vector<UIFormLogic*> GetAllUIForms() const;

    std::string name;
    int depth = 0;

private:
    friend class UIComponent;

    void Awake() override;

    bool Holds(const UIFormLogic& form) const;
    void PutOnTop(UIFormLogic& form);
    void Remove(UIFormLogic& form);
    // Tells each form its depth, and whether it is paused and covered.
    void Refresh();
    void UpdateForms();

    static void SetPaused(UIFormLogic& form, bool paused);
    static void SetCovered(UIFormLogic& form, bool covered);

    std::vector<Ref<UIFormLogic>> forms_;
    // Counts the refreshes, so that one notices when a form has caused another.
    unsigned refreshes_ = 0;
};

}  // namespace reelpath
