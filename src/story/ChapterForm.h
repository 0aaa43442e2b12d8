// The chapter list: a card for each normal chapter with a row of card texts over it, and the character badges. The
// cards come in with the opening clip and only then answer the pointer. A pressed card grows and opens its chapter's
// story map a moment later; a locked one only says that it is locked.
#pragma once

#include <vector>

#include "core/content/Rows.h"
#include "core/form/UGuiForm.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/SizeFitter.h"
#include "net/AwaitedCalls.h"

namespace reelpath {

class ChapterForm : public UGuiForm {
public:
    static constexpr std::string_view kClip = "chapter";
    // Seconds: before the clip starts, and from a press to the story map.
    static constexpr float kClipDelay = 0.1f;
    static constexpr float kOpenDelay = 0.1f;

    static void Describe(LayoutTypeBuilder<ChapterForm>& type);

private:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnPause() override { bPause = true; }
    void OnResume() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    Routine PlayOpening();
    void OnOpeningEnd();
    void SetLayoutEnabled(bool enabled);
    void FitContent();

    void SetChapterInfo();
    void ReqFavor();
    void SetFavorabilityInfo();
    void SetButtonHoverEnable(bool enable);

    void OnChapterItemPointEnterEvt(SceneObject& obj);
    void OnChapterItemPointExitEvt(SceneObject& obj);
    void OnLockPointEnter(SceneObject& obj);
    void OnLockPointExit(SceneObject& obj);
    void HideOtherItemBig(int n);
    Routine OpenStoryline(int chapterId);

    void OnClickReturn();
    void OnReturnPointEnter();
    void OnReturnPointExit();
    void SetReturnAlpha(float alpha);

    // Set by the layout.
    // The content, whose rectangle is what counts.
    Ref<SceneObject> contentRect;
    Ref<HorizontalLayout> chapterHlg;
    Ref<HorizontalLayout> chapterTextHlg;
    Ref<SizeFitter> chapterCsf;
    Ref<SizeFitter> chapterTextCsf;
    Ref<SceneObject> favorabilityParent;
    Ref<SceneObject> favorabilityTextParent;
    Ref<CanvasGroup> cg_btn_return;
    Ref<CanvasGroup> cg_btn_return_text;

    std::vector<Ref<SceneObject>> chapterItems;
    std::vector<Ref<SceneObject>> chapterItemTexts;
    std::vector<Ref<SceneObject>> favorabilityItems;
    std::vector<Ref<SceneObject>> favorabilityItemTexts;
    std::vector<const DRChapter*> dRNormalChapters;
    bool bPause = false;

    // The width of the view, in canvas units, that the content was last fitted to; 0 before the clip has ended.
    float fittedViewWidth_ = 0;
    // The wait from a press to the story map; a later press takes its place.
    RoutineHandle opener_;
    AwaitedCalls waiting_;
};

}  // namespace reelpath
