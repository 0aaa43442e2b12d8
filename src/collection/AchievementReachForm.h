// Announces an achievement that the player has just reached: a burst of frames, then a card that slides in, is
// stamped and pinned, stays three seconds and fades. Its closing lets the pop-up queue show the next one.
#pragma once

#include "core/Timer.h"
#include "core/form/UGuiForm.h"
#include "core/toolkit/UGUISpriteAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace reelpath {

class AchievementReachForm : public UGuiForm {
public:
    static constexpr float kShowTime = 3;

private:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(const UserData& userData) override;
    void OnUpdate(float, float) override;

    void Hide();
    void SetInfo(int id);
    void PlayAni();
    void OnSpriteAniPlayEnd();
    void PlayStampAni();
    void PlayIconAni();
    void PlayDrawingPinAni();
    void OnDelayClose();
    void FadeOut();
    // Ends whatever this showing still has running, so that none of it reaches the next.
    void StopShowing();

    Ref<UGUISpriteAnimation> spriteAnimation;
    Ref<CanvasGroup> Root;
    Ref<SceneObject> Left;
    Ref<CanvasGroup> Right;
    Ref<Image> NameBg;
    Ref<Label> Name;
    Ref<Label> Desc;
    Ref<SceneObject> Stamp;
    Ref<CanvasGroup> Icon;
    Ref<CanvasGroup> DrawingPin;
    GameMain::TimerHandle delayClose_;
};

}  // namespace reelpath
