// Shows the roses just received, with a short animation whose end is announced. It cannot be clicked away in its
// first second, so that a hurried click does not hide it unseen.
#pragma once

#include "core/Timer.h"
#include "core/form/UGuiForm.h"
#include "core/toolkit/CommonButton.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"

namespace reelpath {

class RewardGetForm : public UGuiForm {
public:
    static constexpr float kClickDelay = 1;
    static constexpr std::string_view kClip = "reward";

private:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(const UserData& userData) override;
    void OnUpdate(float, float) override;

    void OnClickClose() { Close(); }
    Routine EnableClick();
    void PlayReward();
    void OnRewardEnd();

    Ref<RawImage> rawImage;
    Ref<CommonButton> commonButton;
    Ref<CanvasGroup> titleCg;
    Ref<Label> numText;
    // The clip's end is announced even when the pop-up closes first: then a timer waits out the rest of it.
    bool rewardPending_ = false;
    double rewardEndsAt_ = 0;
};

}  // namespace reelpath
