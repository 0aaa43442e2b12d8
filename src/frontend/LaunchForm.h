// Plays the intro, and tells the launch procedure, which is its user data, when that is over or has been skipped.
#pragma once

#include "core/form/UGuiForm.h"
#include "core/procedure/ProcedureLaunch.h"
#include "engine/ui/Button.h"
#include "engine/video/VideoDisplay.h"
#include "engine/video/VideoPlayer.h"

namespace reelpath {

class LaunchForm : public UGuiForm {
public:
    static void Describe(LayoutTypeBuilder<LaunchForm>& type);

private:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(const UserData& userData) override;

    void NoteFirstLaunch();
    void OnTimerCallBack() { m_BtnSkip->Show(); }
    void OnMediaPlayerEvent(VideoEvent event);
    void OnClickSkip();
    void PlayHoverSound() { PlayUISound(UISound::Hover); }
    void Complete();

    Ref<VideoPlayer> mediaPlayer;
    Ref<VideoDisplay> m_DisplayUGUI;
    Ref<SceneObject> m_BtnSkip;
    Ref<Button> btnSkip;
    Ref<ProcedureLaunch> m_ProcedureLaunch;
    bool isFirstLaunch_ = false;
    Subscription playerEvents_;
};

}  // namespace reelpath
