// Forms by id, and three plain interpolations.
#pragma once

#include <optional>

#include "core/dialog/DialogParams.h"
#include "core/form/UGuiForm.h"
#include "core/form/UIFormId.h"

namespace reelpath {

class Slider;

namespace UIExtension {

// The opening's serial id. None for an id without a row, and for a form that may be open only once and already is
// open or loading.
std::optional<int> OpenUIForm(UIFormId uiFormId, UserData userData = {});
std::optional<int> OpenUIForm(std::string_view uiFormId, UserData userData = {});
void OpenDialog(DialogParams dialogParams);

// Without a group's name, in any group. A form that is still loading is not open.
bool HasUIForm(UIFormId uiFormId, std::string_view uiGroupName = {});
// Whether an opening of the form has been asked for and is still to come.
bool IsLoadingUIForm(UIFormId uiFormId);
UGuiForm* GetUIForm(UIFormId uiFormId, std::string_view uiGroupName = {});

// Whether a screen may take Escape as its return: no dialog is open, and it is the current form of the "UI" group.
bool IsTopOfUI(const UIFormLogic& form);

// Nothing happens when the form is not open.
void CloseUIForm(UGuiForm& uiForm);
void CloseUIForm(UIFormId uiFormId);
void CloseUIForm(std::string_view uiFormId);

// Whether the group "UI" has an instance of the form, open or kept.
bool IsLoaded(UIFormId uiFormId);

// Linear, in scaled time. The first step is taken at once.
Routine FadeToAlpha(Ref<CanvasGroup> canvasGroup, float alpha, float duration);
Routine FadeToScale(Ref<SceneObject> object, Vec3 endScale, float duration);
Routine SmoothValue(Ref<Slider> slider, float value, float duration);

}  // namespace UIExtension
}  // namespace reelpath
