// The main menu, over a looping video. It stays open beneath the screens that it opens, and it is where the player
// quits or clears the save.
#pragma once

#include "core/form/UGuiForm.h"
#include "core/form/UIFormId.h"
#include "engine/video/VideoDisplay.h"
#include "engine/video/VideoPlayer.h"
#include "frontend/menu/CreditsButton.h"
#include "frontend/menu/MenuButtons.h"
#include "frontend/menu/MenuZoom.h"

namespace reelpath {

class MenuForm : public UGuiForm {
public:
    static void Describe(LayoutTypeBuilder<MenuForm>& type);

private:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(const UserData& userData) override;
    void OnPause() override;
    void OnResume() override;
    void OnUpdate(float, float) override;

    void OnMediaPlayerEvent(VideoEvent event);
    void ShowLogo();
    void Refresh();

    void OnClickStart(SceneObject& source);
    void OnClickStory(SceneObject& source);
    void OnClickRemember(SceneObject& source);
    void EnterTab(MenuTab tab, UIFormId screen, UserData userData = {});
    void OnClickSetup();
    void OnClickDev();
    void OnClickEndGame();
    void OnClickClear();
    static void ReqQuit();

    void OnStartPointEnter(SceneObject& source) { OnPointEnter(source, "Start"); }
    void OnStoryPointEnter(SceneObject& source) { OnPointEnter(source, "Story"); }
    void OnRememberPointEnter(SceneObject& source) { OnPointEnter(source, "Remember"); }
    void OnSetupPointEnter(SceneObject& source) { OnPointEnter(source, "Setup"); }
    void OnEndGamePointEnter(SceneObject& source) { OnPointEnter(source, "EndGame"); }
    void OnPointEnter(const SceneObject& source, std::string_view key);
    void OnPointExit(SceneObject& source);
    void OnDevHover() { credits_.OnDevHover(); }
    void OnDevHoverExit() { credits_.OnDevHoverExit(); }
    void PlayClickSound() { PlayUISound(UISound::Click); }
    void PlayHoverSound() { PlayUISound(UISound::Hover); }

    Ref<SceneObject> logo;
    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> UI;
    Ref<VideoDisplay> displayUGUI;
    Ref<VideoPlayer> mediaPlayer;
    bool bPause = false;
    // The end-game button is armed.
    bool bResp = true;

    Ref<SceneObject> clearQuestion_;
    MenuButtons buttons_;
    MenuZoom zoom_;
    CreditsButton credits_;
    Subscription dialogDismissals_;
    Subscription formFailures_;
};

}  // namespace reelpath
