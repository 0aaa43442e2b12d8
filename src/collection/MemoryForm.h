// The collection screen: the achievements, the memory book and the titbits under one tab bar, and the way back. The
// frame owns the tabs, the page turn between pages (played on a copy of the screen under "3DUI", which only the UI3D
// camera sees), the loading overlay and the two events it listens to while open; each page is a member that finds
// its own widgets and draws itself. It is opened with nothing, or with {page, character id}.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "collection/AchievementPage.h"
#include "collection/MemoryBookPage.h"
#include "collection/MemoryPageTurn.h"
#include "collection/TitbitsPage.h"
#include "core/GameEvents.h"
#include "core/content/Rows.h"
#include "core/form/UGuiForm.h"
#include "core/sound/SoundExtension.h"
#include "core/toolkit/AnimationUtil.h"
#include "core/toolkit/CommonButton.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/system/Signal.h"
#include "framework/event/FrameworkEvents.h"
#include "net/AwaitedCalls.h"

namespace reelpath {

class MemoryForm : public UGuiForm {
public:
    enum class PageTag { None = 0, Achievement = 1, Memory = 2, Titbits = 3 };

    static void Describe(LayoutTypeBuilder<MemoryForm>& type);

    // Shows the root of `tag`'s page alone; any other tag changes nothing.
    void SetPageShow(PageTag tag);
    // The loading overlay: opened before a page's work, and closed on the first frame on which it exists after it.
    void OpenLoading();
    void RequestLoadingClose();
    // The page-turn, book-flip and titbits sounds cut one another off.
    void StopTabSound();
    void PlayTabSound(UISound sound);
    // In display order, at most five: the book has five spreads and the titbits page five chips. Filled once per
    // form instance, by whichever page asks first.
    const std::vector<const DRCharacter*>& CharacterList();
    // Where the memory book opens; set by the opening's user data and kept across closes.
    int OpenCharacterId() const { return OpenCharacterId_; }
    // The page shown, 1 to 3; 0 before the first page and after close.
    int SelectIdx() const { return selectIdx; }
    bool IsTurningPage() const;
    // A page drew itself again: a page turn that shows it shows it as it is now.
    void RefreshTurningPage(PageTag tag);

    // The form's own clips (the six page turns and the titbits intro) and what plays them.
    Animator* FormAnimator() const { return animator_.Get(); }
    AnimationUtil* Util() const { return animationUtil_.Get(); }

    // Every call of the pages and of the titbit unlock dialog over them: its mark shows a slow one.
    AwaitedCalls& Waiting() { return waiting_; }
    const AwaitedCalls& Waiting() const { return waiting_; }

    AchievementPage& Achievements() { return achievements_; }
    MemoryBookPage& Book() { return book_; }
    TitbitsPage& Titbits() { return titbits_; }

private:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(const UserData& userData) override;
    void OnPause() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    void AddEvent();
    void OpenPage(int index);
    void ChooseBtnState(int index, bool bOpen);
    void SetBtnSelected(int index);
    void SetBtnNormal(int index);
    void SetBtnMat();
    void ResetComBtnState();
    void SetTabsEnabled(bool enabled);
    void SetReturnAlpha(float alpha);
    void ClickTab(int index);
    void PlaySwitchTabAni(int tabIdx, std::function<void()> cb);
    void OnTurnEnd(const std::function<void()>& cb);
    void CloseLoading();
    void CleanUp();
    void OnCloseUIFormSuccess(const CloseUIFormCompleteEventArgs& e);
    void OnTitbitUnlock(const TitbitUnlockEventArgs& e);

    void OnClickAchievement() { ClickTab(1); }
    void OnClickMemory() { ClickTab(2); }
    void OnClickTitbits() { ClickTab(3); }
    void OnClickReturn();
    void OnAchievementPointEnter() { SetBtnSelected(1); }
    void OnMemoryPointEnter() { SetBtnSelected(2); }
    void OnTitbitsPointEnter() { SetBtnSelected(3); }
    void OnAchievementPointExit() { SetBtnNormal(1); }
    void OnMemoryPointExit() { SetBtnNormal(2); }
    void OnTitbitsPointExit() { SetBtnNormal(3); }
    void OnReturnPointEnter();
    void OnReturnPointExit() { SetReturnAlpha(0.6f); }
    void PlayHoverSound() { PlayUISound(UISound::Hover); }
    // Bound in the pages' layouts.
    void OnClickCloseTips() { achievements_.OnClickCloseTips(); }
    void OnClickPreview() { book_.OnClickPreview(); }

    Ref<SceneObject> btn_Return;
    Ref<SceneObject> btn_Achievement;
    Ref<SceneObject> btn_Memory;
    Ref<SceneObject> btn_Titbits;
    Ref<SceneObject> AchievementUI;
    Ref<SceneObject> MemoryOfTVSeriesUI;
    Ref<SceneObject> HighlightsUI;
    Ref<Animator> animator_;
    Ref<AnimationUtil> animationUtil_;

    int selectIdx = 0;
    std::map<int, Ref<SceneObject>> dicBtn;
    // The underline's fill, one tween per tab.
    std::map<int, Tween> lineTweens_;
    int OpenCharacterId_ = 0;
    SoundExtension::Serial tabUISoundSerialId;
    bool m_IsClose = false;
    // The overlay was asked for and has not been closed by this screen since.
    bool loadingAsked_ = false;
    std::optional<std::vector<const DRCharacter*>> characterList;
    std::vector<Subscription> events_;
    // An overlay that was still on its way when the screen closed is closed when it arrives, as nobody else would.
    Subscription lateLoadingClose_;
    MemoryPageTurn pageTurn_;
    AwaitedCalls waiting_;

    AchievementPage achievements_{*this};
    MemoryBookPage book_{*this};
    TitbitsPage titbits_{*this};
};

}  // namespace reelpath
