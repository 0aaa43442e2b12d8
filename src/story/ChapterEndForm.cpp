/*
 * Runs the end-of-chapter screen from the reply it is opened with to the two ways out. OnOpen
 * copies the reply, and SetChapterInfo finds the story's chapter, fills the screen, and starts the
 * chapter's clip and the countdown. When the clip ends, or at once if the animator has none,
 * OnChapterAniEnd starts the favor animation and the fade-in of the buttons side by side. These
 * steps share chapterId, _data and characterList, which have to be set before the clip starts.
 * OnClose stops the tweens, the clip and the routines.
 */
#include "story/ChapterEndForm.h"

#include <fmt/format.h>

#include "core/DataTableExtension.h"
#include "core/form/UIExtension.h"
#include "core/sound/SoundExtension.h"
#include "core/text/LocalizationExtension.h"
#include "core/text/LocalizationId.h"
#include "core/toast/ToastManager.h"
#include "core/toolkit/UIUtility.h"
#include "engine/anim/Tween.h"
#include "engine/anim/Tweens.h"
#include "engine/input/Input.h"
#include "engine/system/Resources.h"
#include "framework/ui/UIComponent.h"
#include "net/Characters.h"
#include "net/PlayerDataModel.h"
#include "net/WebReqMgr.h"

namespace reelpath {
namespace {

// Ids of localized texts: a pattern that takes the chapter's number, and the notice that no
// chapter follows.
constexpr int kChapterWord = 34;
constexpr int kLastChapterWord = 1802;

// Seconds.
constexpr double kDayAniDelay = 0.6;
// Counted from the end of the chapter's clip, not from the end of the favor animation.
constexpr double kButtonsDelay = 2;
constexpr float kButtonsFade = 1;
constexpr float kFramesPerSecond = 25;

}  // namespace

void ChapterEndForm::Describe(LayoutTypeBuilder<ChapterEndForm>& type) {
    type.Handler("OnClickReturn", &ChapterEndForm::OnClickReturn)
        .Handler("OnClickNextChapter", &ChapterEndForm::OnClickNextChapter)
        .Handler("PlayHoverSound", &ChapterEndForm::PlayHoverSound);
}

void ChapterEndForm::OnInit(const UserData& userData) {
    UGuiForm::OnInit(userData);
    ani = Object().Require<Animator>();
    animationUtil = Object().Get<AnimationUtil>();
    bg = Find<Image>("Bg");
    dayHLG = Find<HorizontalLayout>("Day");
    chapterIdxTxt = Find<Label>("Chapter/Index");
    chapterNameTxt = Find<Label>("Chapter/Name");
    spriteAni = Find<UGUISpriteAnimation>("Countdown/SpriteAni");
    CountDown = Find("Countdown");
    btn_return = Find("Btn_Return");
    btn_next_chapter = Find("Btn_Next");
    btnReturnSelect = btn_return->Find("Select");
    btnNextSelect = btn_next_chapter->Find("Select");

    // Reads chapters from 1 up to the first that lacks days or shapes, so the chapters in those
    // tables have to be numbered without gaps; one behind a gap would get neither.
    for (int chapter = 1;; ++chapter) {
        const auto days = ChapterDayNumbers(chapter);
        const auto shapes = ChapterSlotShapes(chapter);
        if (!days || !shapes) break;
        dicDayNumRange[chapter].assign(days->begin(), days->end());
        for (int slot = 1; slot <= kChapterEndSlots; ++slot) dicSortIdxs[chapter][slot] = (*shapes)[slot - 1];
    }
}

void ChapterEndForm::OnOpen(const UserData& userData) {
    UGuiForm::OnOpen(userData);
    SoundExtension::PlayMusic(Music::ChapterEnd);
    btnReturnSelect->Hide();
    btnNextSelect->Hide();

    const auto* reply = As<v1::CompleteChapterResp>(userData);
    // A copy, as OnClickNextChapter and the favor animation need the reply long after this call.
    // User data of another type leaves it empty.
    _data = reply ? std::optional(*reply) : std::nullopt;
    SetButtonsAlpha(0);
    // A reply that names no known story leaves nothing to show but the way out.
    if (!SetChapterInfo()) SetButtonsAlpha(1);
    if (UIExtension::HasUIForm(UIFormId::PlayForm)) UIExtension::CloseUIForm(UIFormId::PlayForm);
}

void ChapterEndForm::OnClose(const UserData& userData) {
    UGuiForm::OnClose(userData);
    // Only this screen's: a pop-up above it, and whatever waits behind that, goes on moving.
    Tweens::Get().KillWithin(Object());
    if (animationUtil) animationUtil->StopAniCoroutine();
    spriteAni->Stop();
    StopRoutines();
}

void ChapterEndForm::StopRoutines() const {
    dayRoutine.Stop();
    favorRoutine.Stop();
    btnRoutine.Stop();
    favorAni.Stop();
}

void ChapterEndForm::OnUpdate(float, float) {
    // The order of the tests matters: while another form is on top, TakeKey is not called and the
    // key is left for that form.
    if (UIExtension::IsTopOfUI(*this) && Input::Get().TakeKey(Key::Escape)) OnClickReturn();
}

// The story is looked up before any widget is touched, so false means that nothing was changed or
// started here.
bool ChapterEndForm::SetChapterInfo() {
    if (!_data || !_data->has_story()) return false;
    const DRStory* story = FindRow<DRStory>(_data->story().story_id());
    if (!story) return false;
    const int id = story->chapter;

    chapterIdxTxt->SetText(LocalizationExtension::FormatWord(kChapterWord, UIUtility::GetNumberLanguage(id)));
    const DRChapter* chapter = FindRow<DRChapter>(id);
    const int nameWord = chapter ? chapter->chaptername : 0;
    if (auto* label = chapterNameTxt->Object().Get<LocalizationId>()) label->SetLocalizationId(nameWord);
    chapterNameTxt->SetText(nameWord > 0 ? LocalizationExtension::LoadLanguage(nameWord) : "");
    bg->SetSprite(Resources::Get().LoadSprite(fmt::format("chapter_bg_{}", id)));

    // The chapter's clip shows its own groups again.
    for (int k = 1; k <= 6; ++k) {
        for (const char* group : {"Photos_{}", "Chapter_{}"}) {
            if (SceneObject* found = Object().TryFind(fmt::format(fmt::runtime(group), k))) found->Hide();
        }
    }

    // Set ahead of the calls below, which read it. SetFavorInfo has to come before PlayChapterAni,
    // which may call OnChapterAniEnd at once and so needs characterList; SetSpriteAni has to come
    // before the day routine, which plays its frames.
    chapterId = id;
    SetFavorInfo(*_data);
    SetChapterDayInfo(chapterId);
    SetSpriteAni();
    PlayChapterAni();
    dayRoutine = StartRoutine(PlayDaySpriteAni());
    return true;
}

void ChapterEndForm::SetFavorInfo(const v1::CompleteChapterResp& data) {
    // The one display order, then the largest change first.
    characterList = SortByChange(CharactersInDisplayOrder(), data.changed_favor());
    const auto shapes = dicSortIdxs.find(chapterId);
    SceneObject* group = Object().TryFind(fmt::format("Chapter_{}", chapterId));
    if (shapes == dicSortIdxs.end() || !group) return;
    auto slot = shapes->second.begin();
    // Both sides advance together, and the shorter one ends the loop. The map yields slots in
    // rising order, so the character with the largest change gets slot 1; of seven characters the
    // last two get none.
    for (size_t i = 0; i < characterList.size() && slot != shapes->second.end(); ++i, ++slot) {
        SceneObject* object = group->TryFind(fmt::format("Character_{}", slot->first));
        if (object) ChapterEndFavorAni::SetStartingSlot(*object, *characterList[i], slot->second, data);
    }
}

void ChapterEndForm::SetChapterDayInfo(int id) {
    const auto days = dicDayNumRange.find(id);
    if (days == dicDayNumRange.end()) return;
    SceneObject& row = dayHLG->Object();
    // A cell beyond the nine numbers keeps what it shows.
    for (size_t i = 0; i < row.ChildCount() && i < days->second.size(); ++i) {
        SceneObject& cell = row.Child(i);
        cell.Find<Image>("Select").SetFillAmount(0);
        cell.Find<Label>("Small").SetText(fmt::to_string(days->second[i]));
    }
}

void ChapterEndForm::SetSpriteAni() {
    spriteAni->SetSpriteFrames(fmt::format("chapter_{}_sprite", chapterId));
    // The first frame stands still until PlayDaySpriteAni starts the run 0.6 s later.
    spriteAni->SetSprite(0);
    spriteAni->FPS = kFramesPerSecond;
}

Routine ChapterEndForm::PlayDaySpriteAni() {
    co_await Seconds(kDayAniDelay);
    spriteAni->Play(false);
    PlayUISound(UISound::DayTurn);
}

void ChapterEndForm::PlayChapterAni() {
    if (!animationUtil) return;
    const std::string clip = fmt::format("chapter{}", chapterId);
    // Without a clip of its own the chapter goes straight to its favor and its buttons.
    if (!ani->HasState(clip)) return OnChapterAniEnd();
    animationUtil->PlayAnimation(*ani, clip, {}, [this] { OnChapterAniEnd(); });
}

// Reached only by way of SetChapterInfo, which has already made sure that _data holds a reply.
void ChapterEndForm::OnChapterAniEnd() {
    ChapterEndFavorAni::Input input;
    input.characters = characterList;
    input.data = *_data;
    const auto shapes = ChapterSlotShapes(chapterId);
    // Without a group the input's reference stays empty and PlayFavorAni passes over each slot,
    // but the buttons still come.
    if (SceneObject* group = Object().TryFind(fmt::format("Chapter_{}", chapterId)); group && shapes) {
        input.chapterGroup = *group;
        input.horizontal = *shapes;
    }
    favorRoutine = StartRoutine(favorAni.PlayFavorAni(std::move(input)));
    btnRoutine = StartRoutine(PlayBtnAni());
}

Routine ChapterEndForm::PlayBtnAni() {
    co_await Seconds(kButtonsDelay);
    // The fades are not awaited, so both buttons appear together, fully visible about 3 s after
    // the routine began.
    for (SceneObject* button : {&*btn_return, &*btn_next_chapter}) {
        button->Show();
        TweenAlpha(button->Require<CanvasGroup>(), 1, kButtonsFade);
    }
}

void ChapterEndForm::SetButtonsAlpha(float alpha) {
    btn_return->Require<CanvasGroup>().SetAlpha(alpha);
    btn_next_chapter->Require<CanvasGroup>().SetAlpha(alpha);
}

void ChapterEndForm::OnClickReturn() {
    PlayUISound(UISound::Click);
    SoundExtension::PlayMusic(Music::Menu);
    UIExtension::OpenUIForm(UIFormId::StorylineForm, chapterId);
}

void ChapterEndForm::OnClickNextChapter() {
    PlayUISound(UISound::Click);
    if (!_data || !_data->has_story()) return;
    SoundExtension::StopMusic();
    const DRStory* story = FindRow<DRStory>(_data->story().story_id());
    if (!story) return;
    const int next = story->chapter + 1;
    // 0 stands for no next chapter: after the last one the player gets a notice and no story is
    // opened.
    const int start = PlayerDataModel::GetChapterStartStoryId(next);
    if (start == 0) {
        ToastManager::Instance().ShowToast(LocalizationExtension::LoadLanguage(kLastChapterWord));
        return;
    }
    // A locked chapter is requested first, and its story opens only when the reply comes. The
    // callback captures just the story id, not the form, so it does not depend on this screen
    // still being open.
    if (!PlayerDataModel::Instance().IsChapterUnlock(next)) {
        v1::UnlockChapterReq request;
        request.set_chapter_id(next);
        if (WebReqMgr* client = WebReqMgr::Instance())
            client->ReqUnlockChapter(request, [start](int) {
                if (start > 0) UIExtension::OpenUIForm(UIFormId::PlayForm, start);
            });
        return;
    }
    if (start > 0) UIExtension::OpenUIForm(UIFormId::PlayForm, start);
}

}  // namespace reelpath
