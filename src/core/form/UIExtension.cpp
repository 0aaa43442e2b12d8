#include "core/form/UIExtension.h"

#include "core/AssetUtility.h"
#include "core/DataTableExtension.h"
#include "engine/scene/Scene.h"
#include "engine/system/Clock.h"
#include "engine/ui/Slider.h"
#include "framework/ui/UIComponent.h"

namespace reelpath::UIExtension {
namespace {

const DRUIForm* RowOf(UIFormId id) {
    return FindRow<DRUIForm>(static_cast<int>(id));
}

UIFormLogic* FindOpen(const DRUIForm& row, std::string_view groupName) {
    const std::string asset = AssetUtility::GetUIFormAsset(row.AssetName);
    if (groupName.empty()) return GameManager::UI().GetUIForm(asset);
    const UIGroup* group = GameManager::UI().GetUIGroup(groupName);
    return group ? group->GetUIForm(asset) : nullptr;
}

// Gives `set` the progress from 0 to 1, once a frame.
Routine Interpolate(float duration, std::function<void(float)> set) {
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Clock::Get().DeltaTime();
        set(Clamp01(elapsed / duration));
        co_await NextFrame();
    }
}

}  // namespace

std::optional<int> OpenUIForm(UIFormId uiFormId, UserData userData) {
    const DRUIForm* row = RowOf(uiFormId);
    if (!row) {
        Log::Warning("Can not load UI form '{0}' from data table.", static_cast<int>(uiFormId));
        return std::nullopt;
    }
    UIComponent& ui = GameManager::UI();
    const std::string asset = AssetUtility::GetUIFormAsset(row->AssetName);
    if (!row->AllowMultiInstance && (ui.IsLoadingUIForm(asset) || ui.HasUIForm(asset))) return std::nullopt;
    return ui.OpenUIForm(asset, row->UIGroupName, row->PauseCoveredUIForm, std::move(userData));
}

std::optional<int> OpenUIForm(std::string_view uiFormId, UserData userData) {
    return OpenUIForm(ParseUIFormId(uiFormId), std::move(userData));
}

void OpenDialog(DialogParams dialogParams) {
    OpenUIForm(UIFormId::DialogForm, std::move(dialogParams));
}

bool IsTopOfUI(const UIFormLogic& form) {
    const UIGroup* dialogs = GameManager::UI().GetUIGroup(UIGroupName::Dialog);
    const UIGroup* screens = GameManager::UI().GetUIGroup(UIGroupName::UI);
    return (!dialogs || dialogs->UIFormCount() == 0) && screens && screens->CurrentUIForm() == &form;
}

bool HasUIForm(UIFormId uiFormId, std::string_view uiGroupName) {
    const DRUIForm* row = RowOf(uiFormId);
    return row && FindOpen(*row, uiGroupName);
}

bool IsLoadingUIForm(UIFormId uiFormId) {
    const DRUIForm* row = RowOf(uiFormId);
    return row && GameManager::UI().IsLoadingUIForm(AssetUtility::GetUIFormAsset(row->AssetName));
}

UGuiForm* GetUIForm(UIFormId uiFormId, std::string_view uiGroupName) {
    const DRUIForm* row = RowOf(uiFormId);
    if (!row) return nullptr;
    UIFormLogic* form = FindOpen(*row, uiGroupName);
    if (!form && uiGroupName.empty()) Log::Info("uiForm = {0} Null", AssetUtility::GetUIFormAsset(row->AssetName));
    return dynamic_cast<UGuiForm*>(form);
}

void CloseUIForm(UGuiForm& uiForm) {
    GameManager::UI().CloseUIForm(uiForm);
}

void CloseUIForm(UIFormId uiFormId) {
    if (UGuiForm* form = GetUIForm(uiFormId)) CloseUIForm(*form);
}

void CloseUIForm(std::string_view uiFormId) {
    CloseUIForm(ParseUIFormId(uiFormId));
}

bool IsLoaded(UIFormId uiFormId) {
    const DRUIForm* row = RowOf(uiFormId);
    const SceneObject* instances = Scene::Get().Find("UI Form Instances");
    return row && instances && instances->TryFind(fmt::format("{0}/{1}", "UI Group - UI", row->AssetName));
}

Routine FadeToAlpha(Ref<CanvasGroup> canvasGroup, float alpha, float duration) {
    const auto set = [&, from = canvasGroup->Alpha()](float t) { canvasGroup->SetAlpha(Lerp(from, alpha, t)); };
    co_await Interpolate(duration, set);
    set(1);
}

Routine FadeToScale(Ref<SceneObject> object, Vec3 endScale, float duration) {
    const auto set = [&, from = object->Rect().Scale()](float t) {
        object->Rect().SetScale({Vec2(Lerp(from, endScale, t)), 1});
    };
    co_await Interpolate(duration, set);
}

Routine SmoothValue(Ref<Slider> slider, float value, float duration) {
    const auto set = [&, from = slider->Value()](float t) { slider->SetValue(Lerp(from, value, t)); };
    co_await Interpolate(duration, set);
    set(1);
}

}  // namespace reelpath::UIExtension
