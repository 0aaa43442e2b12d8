// An ending: its video loops full screen while its kind, title and text appear; when the last line starts the video
// shrinks into a frame over a blurred picture of the chapter's story map, with the ways back to the map and to the
// memory book of the ending's character.
#pragma once

#include "core/GameEvents.h"
#include "core/content/StoryRows.h"
#include "core/form/UGuiForm.h"
#include "engine/anim/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoDisplay.h"
#include "engine/video/VideoPlayer.h"
#include "story/EndingFormMapCopy.h"
#include "story/LineByLineDisplay.h"

namespace reelpath {

class EndingForm : public UGuiForm {
public:
    // The values of DREnding::type: fate 1, perfect 2, hidden 3.
    using EndingEnum = reelpath::EndingEnum;

    // The panel's scale while it stands framed over the map.
    static constexpr float kMinScale = 0.688f;

    static void Describe(LayoutTypeBuilder<EndingForm>& type);

private:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    void Reset();
    void Show();
    void PlayEndingVideo();
    void SetEndingState(int type);
    void SetTitle();
    void PlayFullScreenAni();
    void PlayNameAni(std::function<void()> callback);
    Routine PlayDescAni();
    void OnLineDisplayEnd();
    void PlayMinSizeAni();
    void PlayMaxSizeAni();
    void FadeButtons(float from, float to, bool shownAtEnd);
    void StopAnimations();
    void OnClearStoryUI(const EndingEventArgs& e);

    void OnClickStoryline();
    void OnClickMemory();
    void OnClickMinSize();
    void OnClickMaxSize();
    void SetStorylineHighlight();
    void SetStorylineNormal() { btnStorylineNormal->Show(); }
    void SetMemoryHighlight();
    void SetMemoryNormal() { btnMemoryNormal->Show(); }
    void PlayHoverSound() { PlayUISound(UISound::Hover); }

    Ref<SceneObject> Big;
    Ref<RawImage> BlurBg;
    Ref<SceneObject> TitleTxt;
    Ref<SceneObject> btnStoryline;
    Ref<SceneObject> btnMemory;
    Ref<SceneObject> btnStorylineNormal;
    Ref<SceneObject> btnMemoryNormal;
    Ref<SceneObject> btnMaxSize;
    Ref<SceneObject> btnMinSize;
    Ref<SceneObject> FateEndingPic;
    Ref<SceneObject> FateEndingName;
    Ref<SceneObject> PerfectEndingPic;
    Ref<SceneObject> PerfectEndingName;
    Ref<SceneObject> HiddenEndingPic;
    Ref<SceneObject> HiddenEndingName;
    Ref<Label> Title;
    Ref<Label> Desc;
    Ref<SceneObject> Underline;
    Ref<VideoPlayer> mediaPlayer;
    Ref<VideoDisplay> displayUGUI;
    Ref<CanvasGroup> cg1;
    Ref<CanvasGroup> cg2;
    Ref<LineByLineDisplay> lineByLineDisplay;
    const DREnding* endingCfg = nullptr;
    const DRStory* story = nullptr;
    bool bClickMinSize = false;

    EndingFormMapCopy mapCopy_;
    Subscription storyUIClears_;
    RoutineHandle descAni_;
    Tween sizeTween_;
    Tween fadeTween1_;
    Tween fadeTween2_;
};

}  // namespace reelpath
