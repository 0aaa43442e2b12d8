#include "frontend/menu/CreditsButton.h"

#include <cmath>

#include "core/DataTableExtension.h"
#include "core/form/UIExtension.h"
#include "core/toolkit/UIUtility.h"
#include "engine/input/Input.h"
#include "media/PlayVideoClass.h"
#include "net/PlayerDataModel.h"

namespace reelpath {
namespace {

// How far from the button's centre the pointer keeps it shown.
constexpr float kReachX = 122;
constexpr float kReachY = 70;

}  // namespace

bool CreditsButton::IsShowDev() {
    for (const auto& [chapter, stories] : PlayerDataModel::Instance().GetChapterPassedStoryIds()) {
        for (const int id : stories) {
            if (const auto* story = FindRow<DRStory>(id); story && story->endingID > 0) return true;
        }
    }
    return false;
}

void CreditsButton::PlayDevVideo() {
    UIExtension::OpenUIForm(UIFormId::PlayVideoForm, PlayVideoClass{v1::RESOURCE_TYPE_TITBIT, "END"});
}

void CreditsButton::OnClickDev() const {
    if (!bDevShow) return;
    PlayDevVideo();
    Hide();
}

void CreditsButton::OnDevHover() const {
    if (bDevShow) btnDev->Object().Show();
}

void CreditsButton::OnDevHoverExit() const {
    if (!canvas) return;
    const SceneObject* over = UIUtility::GetOverUI(canvas->Object());
    if (over && over != &btnDev->Object()) Hide();
}

void CreditsButton::HideIfPointerStrays() const {
    if (!btnDev->Object().IsActive()) return;
    const Camera* camera = canvas->GetCamera();
    if (!camera) return;
    const auto pointer = camera->ScreenToLocalPoint(canvas->Rect(), Input::Get().GetPointer().Position());
    if (!pointer) return;
    const Vec2 distance = *pointer - btnDev->Rect().AnchoredPosition();
    if (std::abs(distance.x) > kReachX || std::abs(distance.y) > kReachY) Hide();
}

}  // namespace reelpath
