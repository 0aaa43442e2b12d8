// The result of a CS run: a success or a failure card that fades in over the play screen, fades out again and then
// tells the play screen which drama follows. It is opened with {bool success, int next drama id}.
#pragma once

#include "core/form/UGuiForm.h"

namespace reelpath {

class CsResultForm : public UGuiForm {
public:
    // In seconds.
    static constexpr float kFadeInTime = 2;
    static constexpr float kFadeOutTime = 1;

    static void Describe(LayoutTypeBuilder<CsResultForm>& type);

private:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;

    Routine ShowResult();
    Routine Hide();
    // Leaves the play screen where it is.
    void OnClickClose();

    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> successTrans;
    Ref<SceneObject> failTrans;
    int next_drama_id = 0;
    bool bSuccess = false;
};

}  // namespace reelpath
