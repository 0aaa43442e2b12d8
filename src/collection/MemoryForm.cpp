/*
 * Switches the collection screen between its three pages and keeps tabs, page turn and loading
 * overlay in step. Opening takes the page and character from the user data; a tab click opens the
 * new page, then plays the turn on a copy, and the real page root shows once the turn ends.
 * selectIdx keeps the old page until late in a click, because the underline and the choice of clip
 * both compare against it. m_IsClose and loadingAsked_ follow an overlay that may arrive later
 * than it was asked for. Closing stops the turn, the underlines and the carousel.
 */
#include "collection/MemoryForm.h"

#include "collection/MemoryFormRules.h"
#include "core/AssetUtility.h"
#include "core/GameManager.h"
#include "core/form/UIExtension.h"
#include "engine/input/Input.h"
#include "engine/system/Log.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/LocalizationComponent.h"
#include "framework/event/EventComponent.h"
#include "net/Characters.h"

namespace reelpath {
namespace {

// Each page shows one bookmark or chip per character.
constexpr std::size_t kPageCharacters = 5;
// Seconds for a newly chosen tab's underline to fill.
constexpr float kLineFillTime = 1;
// OnReturnPointExit in the header writes the same 0.6 as a literal, so the two have to change
// together.
constexpr float kReturnRestAlpha = 0.6f;

CommonButton* TabButton(const Ref<SceneObject>& tab) {
    return tab ? tab->Get<CommonButton>() : nullptr;
}

}  // namespace

void MemoryForm::Describe(LayoutTypeBuilder<MemoryForm>& type) {
    type.Handler("OnClickAchievement", &MemoryForm::OnClickAchievement)
        .Handler("OnClickMemory", &MemoryForm::OnClickMemory)
        .Handler("OnClickTitbits", &MemoryForm::OnClickTitbits)
        .Handler("OnClickReturn", &MemoryForm::OnClickReturn)
        .Handler("OnAchievementPointEnter", &MemoryForm::OnAchievementPointEnter)
        .Handler("OnMemoryPointEnter", &MemoryForm::OnMemoryPointEnter)
        .Handler("OnTitbitsPointEnter", &MemoryForm::OnTitbitsPointEnter)
        .Handler("OnAchievementPointExit", &MemoryForm::OnAchievementPointExit)
        .Handler("OnMemoryPointExit", &MemoryForm::OnMemoryPointExit)
        .Handler("OnTitbitsPointExit", &MemoryForm::OnTitbitsPointExit)
        .Handler("OnReturnPointEnter", &MemoryForm::OnReturnPointEnter)
        .Handler("OnReturnPointExit", &MemoryForm::OnReturnPointExit)
        .Handler("PlayHoverSound", &MemoryForm::PlayHoverSound)
        .Handler("OnClickCloseTips", &MemoryForm::OnClickCloseTips)
        .Handler("OnClickPreview", &MemoryForm::OnClickPreview);
}

void MemoryForm::OnInit(const UserData& userData) {
    UGuiForm::OnInit(userData);
    btn_Return = Find("btn_Return");
    btn_Achievement = Find("Tabs/btn_Achievement");
    btn_Memory = Find("Tabs/btn_Memory");
    btn_Titbits = Find("Tabs/btn_Titbits");
    AchievementUI = Find(kMemoryPageRoots[0]);
    MemoryOfTVSeriesUI = Find(kMemoryPageRoots[1]);
    HighlightsUI = Find(kMemoryPageRoots[2]);
    animator_ = Object().Get<Animator>();
    animationUtil_ = Object().Get<AnimationUtil>();
    AddEvent();
    achievements_.Bind();
    book_.Bind();
    titbits_.Bind();
    namespace Api = Const::ServerAPI;
    waiting_.Await({Api::AchievementList, Api::AchievementReward, Api::LookedMemoryList, Api::OpenMoment,
                    Api::ListTitbit, Api::UnlockTitbit, Api::OpenTitbit});
    waiting_.ShowMarkOn(Object());
}

// The keys are the page numbers of PageTag, and ChooseBtnState and the hover handlers look tabs up
// by them. It copies the three button references, so it has to run after OnInit has found them.
void MemoryForm::AddEvent() {
    dicBtn.clear();
    dicBtn = {{1, btn_Achievement}, {2, btn_Memory}, {3, btn_Titbits}};
}

void MemoryForm::OnOpen(const UserData& userData) {
    UGuiForm::OnOpen(userData);
    events_.clear();
    EventComponent& events = GameManager::Event();
    events_.push_back(events.Subscribe<CloseUIFormCompleteEventArgs>(
        [this](const CloseUIFormCompleteEventArgs& e) { OnCloseUIFormSuccess(e); }));
    events_.push_back(
        events.Subscribe<TitbitUnlockEventArgs>([this](const TitbitUnlockEventArgs& e) { OnTitbitUnlock(e); }));
    // The last visit may have ended with the pointer on the button, which leaves it at full alpha.
    SetReturnAlpha(kReturnRestAlpha);

    const MemoryOpening opening = ReadMemoryOpening(userData);
    if (!opening.problem.empty()) Log::Warning("MemoryForm is opened with user data that {}.", opening.problem);
    if (opening.characterId) OpenCharacterId_ = *opening.characterId;
    selectIdx = opening.page;
    if (selectIdx == 0) {
        // No page, as no tab is chosen: not the one that the last visit left behind either.
        for (const Ref<SceneObject>& root : {AchievementUI, MemoryOfTVSeriesUI, HighlightsUI}) root->Hide();
    } else {
        OpenPage(selectIdx);
    }
    // With bOpen set the underline is full at once instead of filling. Index 0 matches no tab, so
    // all three then show their normal look.
    ChooseBtnState(selectIdx, true);
    if (UIExtension::HasUIForm(UIFormId::EndingForm)) UIExtension::CloseUIForm(UIFormId::EndingForm);
    // Done at each opening rather than once in OnInit, so that a language changed between two
    // visits is picked up.
    SetBtnMat();
    // A turn disables the tabs and OnTurnEnd enables them again; a screen closed in the middle of
    // a turn could otherwise reopen with dead tabs.
    ResetComBtnState();
}

void MemoryForm::OpenPage(int index) {
    switch (index) {
        case 1: achievements_.OpenAchievement(); break;
        case 2: book_.OpenMemory(); break;
        case 3: titbits_.OpenTitbits(); break;
        default: break;
    }
}

// CleanUp may subscribe once more, for an overlay still on its way. That subscription lives in
// lateLoadingClose_ and not in events_, so clearing events_ does not drop it.
void MemoryForm::OnClose(const UserData& userData) {
    UGuiForm::OnClose(userData);
    selectIdx = 0;
    achievements_.OnClose();
    book_.OnClose();
    titbits_.OnClose();
    events_.clear();
    CleanUp();
}

void MemoryForm::CleanUp() {
    book_.StopCarouselPhoto();
    if (animationUtil_) animationUtil_->StopAniCoroutine();
    MemoryPageTurn::Clear();
    for (auto& [index, tween] : lineTweens_) tween.Kill();
    CloseLoading();
}

void MemoryForm::OnPause() {
    UGuiForm::OnPause();
    // A paused screen has no update in which to take its overlay away, and the overlay would cover the screen on top.
    if (m_IsClose || loadingAsked_) CloseLoading();
}

// Finishes what RequestLoadingClose could not: while m_IsClose is set, each frame looks for the
// overlay and closes it as soon as it exists. The test for the top form comes before TakeKey, so
// an Escape meant for a form above is not taken here.
void MemoryForm::OnUpdate(float, float) {
    book_.Update();
    if (UIExtension::IsTopOfUI(*this) && Input::Get().TakeKey(Key::Escape)) OnClickReturn();
    if (m_IsClose && UIExtension::HasUIForm(UIFormId::LoadingUIForm)) {
        UIExtension::CloseUIForm(UIFormId::LoadingUIForm);
        m_IsClose = false;
        loadingAsked_ = false;
    }
}

void MemoryForm::SetPageShow(PageTag tag) {
    // None and values outside 1 to 3 leave the roots as they are; without this test they would
    // hide all three.
    if (const int page = static_cast<int>(tag); page < 1 || page > kMemoryPageCount) return;
    AchievementUI->SetActive(tag == PageTag::Achievement);
    MemoryOfTVSeriesUI->SetActive(tag == PageTag::Memory);
    HighlightsUI->SetActive(tag == PageTag::Titbits);
}

void MemoryForm::OpenLoading() {
    // The flag is set only when the request was accepted, so CloseLoading does not wait for an
    // overlay that will never come.
    if (UIExtension::OpenUIForm(UIFormId::LoadingUIForm)) loadingAsked_ = true;
}

void MemoryForm::RequestLoadingClose() {
    // Set before the test on purpose: if the overlay does not exist yet, the flag stays up and
    // OnUpdate closes it later.
    m_IsClose = true;
    if (UIExtension::HasUIForm(UIFormId::LoadingUIForm)) {
        UIExtension::CloseUIForm(UIFormId::LoadingUIForm);
        m_IsClose = false;
        loadingAsked_ = false;
    }
}

// Ends the overlay's business whichever state it is in: closed if it exists, awaited if it was
// only asked for, nothing otherwise. Both flags are down afterwards, so OnUpdate has nothing left
// to close.
void MemoryForm::CloseLoading() {
    if (UIExtension::HasUIForm(UIFormId::LoadingUIForm)) {
        UIExtension::CloseUIForm(UIFormId::LoadingUIForm);
    } else if (loadingAsked_) {
        // It was asked for and may not have come yet; once it comes, it would cover every screen with no way out.
        lateLoadingClose_ = GameManager::Event().Subscribe<OpenUIFormSuccessEventArgs>([this](const auto&) {
            if (!UIExtension::HasUIForm(UIFormId::LoadingUIForm)) return;
            UIExtension::CloseUIForm(UIFormId::LoadingUIForm);
            // One close is enough. If the subscription stayed, it would also close a loading
            // overlay that another screen opens later.
            lateLoadingClose_.Reset();
        });
    }
    loadingAsked_ = false;
    m_IsClose = false;
}

void MemoryForm::StopTabSound() {
    SoundExtension::StopUISound(tabUISoundSerialId);
    // Forgets the serial, so that the next stop does not name a sound that was already stopped.
    tabUISoundSerialId.reset();
}

void MemoryForm::PlayTabSound(UISound sound) {
    StopTabSound();
    tabUISoundSerialId = SoundExtension::PlayUISound(sound);
}

// The list is put in display order first and then cut, so of seven characters the first five shown
// remain. It is not filled again, which keeps the returned reference valid for the life of the
// form.
const std::vector<const DRCharacter*>& MemoryForm::CharacterList() {
    if (!characterList) {
        characterList = CharactersInDisplayOrder();
        if (characterList->size() > kPageCharacters) characterList->resize(kPageCharacters);
    }
    return *characterList;
}

bool MemoryForm::IsTurningPage() const {
    return pageTurn_.HasCopy();
}

void MemoryForm::RefreshTurningPage(PageTag tag) {
    if (pageTurn_.HasCopy()) pageTurn_.Refresh(Object(), static_cast<int>(tag));
}

// Resets every tab and then marks the chosen one. ClickTab has to call it before it moves
// selectIdx, since the underline fills gradually only when index differs from the page still
// recorded there.
void MemoryForm::ChooseBtnState(int index, bool bOpen) {
    for (const auto& [number, tab] : dicBtn) {
        // A fill still running from an earlier click would go on writing its amount over the reset
        // below.
        lineTweens_[number].Kill();
        auto& line = tab->Find<Image>("Select/line");
        // Hovering over a tab that is not chosen hides its line, so it has to be shown again
        // before it can fill.
        line.Object().Show();
        line.SetFillAmount(0);
        const bool chosen = number == index;
        tab->Find("Normal").SetActive(!chosen);
        tab->Find("Select").SetActive(chosen);
        if (!chosen) continue;
        if (bOpen) {
            line.SetFillAmount(1);
        } else if (index != selectIdx) {
            // The callback holds a Ref and tests it, as the tween may outlive the image.
            lineTweens_[number] =
                TweenValue(line.Object(), 0, 1, kLineFillTime, [fill = Ref<Image>(line)](float amount) {
                    if (fill) fill->SetFillAmount(amount);
                }).SetEase(Ease::InQuad);
        }
    }
    book_.StopCarouselPhoto();
}

// The hover look is the selected look without the underline: with page 1 open, hovering over tab 2
// shows its Select part but hides the line. An unknown index is ignored.
void MemoryForm::SetBtnSelected(int index) {
    const auto found = dicBtn.find(index);
    if (found == dicBtn.end()) return;
    const SceneObject& tab = *found->second;
    tab.Find("Normal").Hide();
    tab.Find("Select").Show();
    tab.Find("Select/line").SetActive(index == selectIdx);
}

void MemoryForm::SetBtnNormal(int index) {
    const auto found = dicBtn.find(index);
    // The chosen tab keeps its selected look when the pointer leaves it.
    if (found == dicBtn.end() || index == selectIdx) return;
    const SceneObject& tab = *found->second;
    tab.Find("Normal").Show();
    tab.Find("Select").Hide();
}

void MemoryForm::SetBtnMat() {
    const std::string_view font = AssetUtility::GetTMPFontAssetName(GameManager::Localization().GetLanguage());
    const FontMaterial* material = FontLibrary::Get().FindMaterial(fmt::format("{0} RedShadow", font));
    for (const auto& [number, tab] : dicBtn) tab->Find<Label>("Select/Text").SetFontMaterial(material);
}

void MemoryForm::ResetComBtnState() {
    for (const auto& [number, tab] : dicBtn) {
        if (CommonButton* button = TabButton(tab); button && !button->IsEnabled()) button->SetEnabled(true);
    }
}

void MemoryForm::SetTabsEnabled(bool enabled) {
    for (const auto& [number, tab] : dicBtn) {
        if (CommonButton* button = TabButton(tab)) button->SetEnabled(enabled);
    }
}

// The order matters. The new page is opened before the turn, so that the copy shows its current
// content, and selectIdx moves last, as PlaySwitchTabAni names its clip from it: from page 1 to 3
// it plays "page_1_3". A click on the open tab does nothing.
void MemoryForm::ClickTab(int index) {
    if (selectIdx == index) return;
    if (index == 3) OpenLoading();
    PlayUISound(UISound::Click);
    ChooseBtnState(index, false);
    OpenPage(index);
    PlaySwitchTabAni(index, [this, index] { SetPageShow(static_cast<PageTag>(index)); });
    selectIdx = index;
    // Asked for only after the page's work, so the overlay covers all of it.
    if (index == 3) RequestLoadingClose();
}

// Runs cb exactly once on each path that shows the page at once; otherwise cb is handed to
// OnTurnEnd.
void MemoryForm::PlaySwitchTabAni(int tabIdx, std::function<void()> cb) {
    // With no page to turn from, or no clip for the pair, the page shows at once: a turn that cannot run would
    // never end, and leave the pages hidden and the tabs dead.
    if (selectIdx == 0 || selectIdx == tabIdx) return cb();
    const std::string clip = PageTurnClip(selectIdx, tabIdx);
    if (!animator_ || !animator_->HasState(clip) || !animationUtil_) {
        Log::Warning("MemoryForm has no clip \"{}\" or nothing to play it with; the page shows at once.", clip);
        return cb();
    }
    Animator* copyAnimator = nullptr;
    try {
        copyAnimator = pageTurn_.MakeCopy(Object(), selectIdx, tabIdx);
    } catch (const std::exception& failure) {
        Log::Error("MemoryForm cannot turn its page: {}", failure.what());
        // MakeCopy can throw after it has already shown the UI3D camera. RemoveCopy hides that
        // camera even when no copy was kept, and the null animator then leads to the plain page
        // change below.
        pageTurn_.RemoveCopy();
    }
    if (!copyAnimator) return cb();

    animationUtil_->PlayAnimation(
        *copyAnimator, clip, [this] { PlayTabSound(UISound::PageTurn); }, [this, cb] { OnTurnEnd(cb); });
    // The real pages stay hidden while the copy turns over them; cb shows the chosen one at the
    // end.
    for (const Ref<SceneObject>& root : {AchievementUI, MemoryOfTVSeriesUI, HighlightsUI}) root->Hide();
    // Keeps a second click from starting another turn before this one has ended.
    SetTabsEnabled(false);
}

void MemoryForm::OnTurnEnd(const std::function<void()>& cb) {
    pageTurn_.RemoveCopy();
    SetTabsEnabled(true);
    if (cb) cb();
}

void MemoryForm::OnClickReturn() {
    Close();
    if (UIExtension::HasUIForm(UIFormId::EndingForm)) UIExtension::CloseUIForm(UIFormId::EndingForm);
}

void MemoryForm::OnReturnPointEnter() {
    PlayUISound(UISound::Hover);
    SetReturnAlpha(1);
}

void MemoryForm::SetReturnAlpha(float alpha) {
    if (auto* group = btn_Return->Get<CanvasGroup>()) group->SetAlpha(alpha);
}

// The close of any form arrives here, so the user data has to be an int equal to the preview's id
// before the carousel starts again.
void MemoryForm::OnCloseUIFormSuccess(const CloseUIFormCompleteEventArgs& e) {
    // The portrait preview closes itself with its own id.
    if (const int* id = As<int>(e.userData); id && *id == static_cast<int>(UIFormId::PhotoPreviewForm))
        book_.CarouselPhoto();
}

void MemoryForm::OnTitbitUnlock(const TitbitUnlockEventArgs& e) {
    // Ids of zero or below are ignored.
    if (e.TitbitId > 0) titbits_.OnTitbitUnlock(e);
}

}  // namespace reelpath
