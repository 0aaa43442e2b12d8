// The small pop-up in which the player picks the character whose favor the story map is to mark. Confirming closes
// it and then tells the map whom; cancelling, closing or Escape tell nothing.
#pragma once

#include <vector>

#include "core/content/Rows.h"
#include "core/form/UGuiForm.h"
#include "engine/ui/Label.h"

namespace reelpath {

class FavorEventForm : public UGuiForm {
public:
    static void Describe(LayoutTypeBuilder<FavorEventForm>& type);

private:
    void OnInit(const UserData& userData) override;
    // With UserDataArray{int character id, bool show}; the second is not used.
    void OnOpen(const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    void OnClickItem(int index);
    void OnClickConfirm();
    void OnClickCancel();
    void OnClickClose();
    void OnConfirmHover();
    void OnConfirmHoverExit() { ShowSelect(ConfirmNormal, ConfirmSelect, false); }
    void OnCancelHover();
    void OnCancelHoverExit() { ShowSelect(CancelNormal, CancelSelect, false); }

    static void ShowSelect(const Ref<SceneObject>& normal, const Ref<SceneObject>& select, bool selected) {
        normal->SetActive(!selected);
        select->SetActive(selected);
    }
    static void SetChosen(SceneObject& slot, bool chosen);
    Routine CloseAtFrameEnd(bool confirmed);

    Ref<SceneObject> CancelNormal;
    Ref<SceneObject> CancelSelect;
    Ref<SceneObject> ConfirmNormal;
    Ref<SceneObject> ConfirmSelect;
    Ref<SceneObject> Horizontal;
    Ref<Label> Desc;
    int selectId = 0;
    std::vector<const DRCharacter*> characterList;
    bool listed_ = false;
    // A click that closes waits for the frame's end, and a second one in that frame must not close it twice.
    bool closing_ = false;
};

}  // namespace reelpath
