// The end of a normal chapter: its number and name over its background, the nights counted down to the chapter's
// day, and up to five characters whose favor change over the chapter is played out. From here the player goes back
// to the chapter's story map or on to the first story of the next chapter.
#pragma once

#include <map>
#include <vector>

#include "api/Messages.h"
#include "core/form/UGuiForm.h"
#include "core/toolkit/AnimationUtil.h"
#include "core/toolkit/UGUISpriteAnimation.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LinearLayout.h"
#include "story/ChapterEndFavorAni.h"

namespace reelpath {

class ChapterEndForm : public UGuiForm {
public:
    static void Describe(LayoutTypeBuilder<ChapterEndForm>& type);

private:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    void OnClickReturn();
    void OnClickNextChapter();
    void PlayHoverSound() { PlayUISound(UISound::Hover); }

    bool SetChapterInfo();
    void SetFavorInfo(const v1::CompleteChapterResp& data);
    void SetChapterDayInfo(int id);
    void SetSpriteAni();
    void PlayChapterAni();
    void OnChapterAniEnd();
    Routine PlayDaySpriteAni();
    Routine PlayBtnAni();
    void SetButtonsAlpha(float alpha);
    void StopRoutines() const;

    Ref<Animator> ani;
    Ref<Image> bg;
    Ref<HorizontalLayout> dayHLG;
    Ref<Label> chapterIdxTxt;
    Ref<Label> chapterNameTxt;
    Ref<UGUISpriteAnimation> spriteAni;
    Ref<SceneObject> CountDown;
    Ref<SceneObject> btn_return;
    Ref<SceneObject> btn_next_chapter;
    // Empty until an opening brings a reply.
    std::optional<v1::CompleteChapterResp> _data;
    std::map<int, std::vector<int>> dicDayNumRange;
    int chapterId = 0;
    // Per chapter, slots 1 to 5 with whether each holds a wide portrait.
    std::map<int, std::map<int, bool>> dicSortIdxs;
    std::vector<const DRCharacter*> characterList;
    RoutineHandle dayRoutine;
    RoutineHandle favorRoutine;
    RoutineHandle btnRoutine;
    Ref<SceneObject> btnReturnSelect;
    Ref<SceneObject> btnNextSelect;
    Ref<AnimationUtil> animationUtil;
    ChapterEndFavorAni favorAni{*this};
};

}  // namespace reelpath
