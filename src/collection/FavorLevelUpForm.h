// Celebrates a character's favor reaching a new level for the first time: the old portrait and level, a filling
// arrow, the switch to the new level, and the newly unlocked portrait fading in with a shine and a preview button.
// It closes itself after a five-second countdown, and its closing lets the pop-up queue show the next one.
#pragma once

#include "api/Messages.h"
#include "collection/PopupRules.h"
#include "core/content/CollectionRows.h"
#include "core/form/UGuiForm.h"
#include "core/toolkit/UGUISpriteAnimation.h"
#include "engine/anim/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace reelpath {

class FavorLevelUpForm : public UGuiForm {
public:
    static constexpr int kShowSeconds = 5;

    static void Describe(LayoutTypeBuilder<FavorLevelUpForm>& type);

    // The name of the full portrait that the preview button opens.
    const std::string& NextPortrait() const { return NextPicPath; }

private:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    void OnClickClose();
    void PlayHoverSound() { PlayUISound(UISound::Hover); }
    void OnClickPreview();

    void Hide();
    void SetInfo();
    void SetNextInfo();
    void PlayOpenAni();
    void OnPlayOpenEnd();
    void PlayProgressAni();
    void OnProgressPlayEnd();
    void PlayPhotoAni();
    void PlayPreviewAni();
    void OnTransitionEnd();
    void PlayShinyAni();
    void StopShowing();

    Ref<SceneObject> Shade;
    Ref<UGUISpriteAnimation> SpriteAni;
    Ref<SceneObject> Root;
    Ref<CanvasGroup> Group;
    Ref<CanvasGroup> Group2;
    Ref<CanvasGroup> NameBg;
    Ref<Image> Photo;
    Ref<Image> NextPhoto;
    Ref<SceneObject> LevelProgress;
    Ref<CanvasGroup> New;
    Ref<Label> Name;
    Ref<Label> Level;
    Ref<UGUISpriteAnimation> HeartSpAni;
    Ref<Image> Arrow;
    Ref<SceneObject> BtnPreview;
    Ref<SceneObject> CDTimeTrans;
    Ref<Label> CDTime;
    Ref<UGUISpriteAnimation> Ribbons;
    Ref<UGUISpriteAnimation> previewSpriteAni;
    Ref<SceneObject> previewIcon;

    // Null when the opening had no first level-up to show.
    std::optional<v1::FavorReward> favor;
    Countdown countdown_;
    std::string NextPicPath;
    Tween sequence;
    const DRCharacter* m_CurCharacter = nullptr;
    int m_CurPhotoIndex = 0;
};

}  // namespace reelpath
