/*
 * Presents one ending as a chain of timed steps, each started by the end of the one before. Show
 * starts the looping video and the pulse of the ending's name; then the description appears line
 * by line, the panel shrinks, and the title and the two buttons come in. The story row passed to
 * OnOpen leads to the ending row, and the two decide all that is shown. The player can shrink or
 * enlarge the panel at any point, so each resize first ends the one still running. StopAnimations
 * breaks the chain on opening and on closing.
 */
#include "story/EndingForm.h"

#include "core/DataTableExtension.h"
#include "core/GameManager.h"
#include "core/form/UIExtension.h"
#include "core/sound/SoundExtension.h"
#include "core/text/LocalizationExtension.h"
#include "core/text/LocalizationId.h"
#include "engine/anim/Tweens.h"
#include "engine/input/Input.h"
#include "engine/ui/AutoLayout.h"
#include "framework/ui/UIComponent.h"
#include "media/MediaPlayerComponent.h"
#include "media/VideoUtility.h"

namespace reelpath {
namespace {

// Seconds.
constexpr float kNamePulse = 0.2f;
constexpr float kDescDelay = 0.5f;
constexpr float kResizeTime = 0.5f;
constexpr float kButtonFade = 0.2f;

constexpr float kNameFrom = 1.5f;
// Room beside the title for the stroke under it, in canvas units.
constexpr float kUnderlineExtra = 5;
constexpr int kEndingVideoType = 2;
constexpr int kMemoryBookPage = 2;

}  // namespace

void EndingForm::Describe(LayoutTypeBuilder<EndingForm>& type) {
    type.Handler("OnClickStoryline", &EndingForm::OnClickStoryline)
        .Handler("OnClickMemory", &EndingForm::OnClickMemory)
        .Handler("OnClickMinSize", &EndingForm::OnClickMinSize)
        .Handler("OnClickMaxSize", &EndingForm::OnClickMaxSize)
        .Handler("SetStorylineHighlight", &EndingForm::SetStorylineHighlight)
        .Handler("SetStorylineNormal", &EndingForm::SetStorylineNormal)
        .Handler("SetMemoryHighlight", &EndingForm::SetMemoryHighlight)
        .Handler("SetMemoryNormal", &EndingForm::SetMemoryNormal)
        .Handler("PlayHoverSound", &EndingForm::PlayHoverSound);
}

// The order of the lookups matters: "Big" and the two buttons must be found before the children
// that are searched for inside them.
void EndingForm::OnInit(const UserData& userData) {
    UGuiForm::OnInit(userData);
    Big = Find("Big");
    BlurBg = Find<RawImage>("BlurBg");
    TitleTxt = Find("Other/TitleText");
    btnStoryline = Find("Other/Btn_Storyline");
    btnMemory = Find("Other/Btn_Memory");
    btnStorylineNormal = btnStoryline->Find("Normal");
    btnMemoryNormal = btnMemory->Find("Normal");
    btnMaxSize = Big->Find("Btn_MaxSize");
    btnMinSize = Big->Find("Btn_MinSize");
    FateEndingPic = Big->Find("FateEndingPic");
    FateEndingName = Big->Find("FateEndingName");
    PerfectEndingPic = Big->Find("PerfectEndingPic");
    PerfectEndingName = Big->Find("PerfectEndingName");
    HiddenEndingPic = Big->Find("HiddenEndingPic");
    HiddenEndingName = Big->Find("HiddenEndingName");
    Title = Big->Find<Label>("Underline/Title");
    Desc = Big->Find<Label>("Desc");
    Underline = Big->Find("Underline");
    mediaPlayer = Find<VideoPlayer>("MediaPlayer");
    displayUGUI = Big->Find<VideoDisplay>("Display");
    cg1 = btnStoryline->Require<CanvasGroup>();
    cg2 = btnMemory->Require<CanvasGroup>();
    lineByLineDisplay = Desc->Object().Require<LineByLineDisplay>();

    btnStorylineNormal->Show();
    btnMemoryNormal->Show();
    displayUGUI->SetPlayer(mediaPlayer);
    // The failure notice follows the latest event: a failed video shows it, and whichever event
    // comes next hides it. The handler holds its own reference to the notice and does not need the
    // form.
    mediaPlayer->onEvent.Add([failure = Ref<SceneObject>(Big->Find("Failure"))](VideoEvent event) {
        failure->SetActive(event == VideoEvent::Failed);
    });
    lineByLineDisplay->OnLineEnd = [this] { OnLineDisplayEnd(); };
    mapCopy_ = EndingFormMapCopy(BlurBg, Object());
}

void EndingForm::OnOpen(const UserData& userData) {
    UGuiForm::OnOpen(userData);
    // The subscription lasts from opening to closing. It is made before the early return below, so
    // OnClose can drop it in either case.
    storyUIClears_ = GameManager::Event().Subscribe<EndingEventArgs>([this](const auto& e) { OnClearStoryUI(e); });
    MediaPlayerComponent& shared = GameManager::MediaPlayer();
    // The shared player is stopped first, or its picture and sound would go on beside this form's
    // own video.
    if (shared.IsPlaying()) shared.CloseMediaAndAudio();
    const auto* row = As<const DRStory*>(userData);
    // Without a story row the screen stays as it was and PlayForm is left open; Escape then simply
    // closes this form.
    story = row ? *row : nullptr;
    if (!story) return;
    // Reset must come before Show, because it clears the texts and tweens that Show sets up.
    Reset();
    Show();
    UIExtension::CloseUIForm(UIFormId::PlayForm);
}

void EndingForm::OnClose(const UserData& userData) {
    UGuiForm::OnClose(userData);
    // The steps still waiting would otherwise go on changing widgets after the form has closed.
    StopAnimations();
    mapCopy_.Hide3DUI();
    SoundExtension::PlayMusic(Music::Menu);
    mediaPlayer->Close();
    storyUIClears_.Reset();
}

void EndingForm::OnUpdate(float, float) {
    if (UIExtension::IsTopOfUI(*this) && Input::Get().TakeKey(Key::Escape)) OnClickStoryline();
}

// Whatever the last showing left running must not reach this one.
void EndingForm::StopAnimations() {
    KillTweens(Object());
    // A routine still in its half-second wait would otherwise call Display on the text of the next
    // ending.
    descAni_.Stop();
    lineByLineDisplay->ResetValue("");
}

void EndingForm::Reset() {
    StopAnimations();
    Big->Show();
    TitleTxt->Hide();
    BlurBg->Object().Hide();
    btnStoryline->Hide();
    btnMemory->Hide();
    Desc->SetText("");
    RectTransform& rect = Big->Rect();
    // The panel is stretched over its whole parent with its pivot in the middle, so the later
    // scaling shrinks it towards the centre.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetPivot(Vec2(0.5f));
    rect.SetOffsets({0, 0}, {0, 0});
    rect.SetScale(Vec3(1));
    cg1->SetAlpha(0);
    cg2->SetAlpha(0);
    btnMinSize->Show();
    btnMaxSize->Hide();
    // Cleared for each showing, so that the panel shrinks by itself again once the description has
    // ended.
    bClickMinSize = false;
}

void EndingForm::Show() {
    if (!story) return;
    endingCfg = FindRow<DREnding>(story->endingID);
    // Without an ending row none of the steps start, and endingCfg stays null, which OnClickMemory
    // checks before using it.
    if (!endingCfg) return;
    PlayEndingVideo();
    SetEndingState(static_cast<int>(endingCfg->type));
    SetTitle();
    // The text is only loaded here; nothing appears until PlayDescAni calls Display.
    lineByLineDisplay->ResetValue(LocalizationExtension::LoadLanguage(endingCfg->text));
    Desc->Object().GetOrAdd<LocalizationId>().SetLocalizationId(endingCfg->text);
    PlayFullScreenAni();
}

void EndingForm::PlayEndingVideo() {
    if (endingCfg->video.empty() || !mediaPlayer) return;
    // The notice may still be showing from an earlier ending's video, so it is put away before the
    // new one loads.
    Big->Find("Failure").Hide();
    VideoUtility::LoadStreamingAssetsVideo(story->Id, kEndingVideoType, mediaPlayer.Get(), endingCfg->video, true,
                                           /*loop=*/true);
}

void EndingForm::SetEndingState(int type) {
    // A type outside 1 to 3 leaves the pictures and names as they were. Within the range exactly
    // one pair is shown.
    if (type < 1 || type > 3) return;
    const auto kind = static_cast<EndingEnum>(type);
    FateEndingPic->SetActive(kind == EndingEnum::FateEnding);
    FateEndingName->SetActive(kind == EndingEnum::FateEnding);
    PerfectEndingPic->SetActive(kind == EndingEnum::PerfectEnding);
    PerfectEndingName->SetActive(kind == EndingEnum::PerfectEnding);
    HiddenEndingPic->SetActive(kind == EndingEnum::HiddenEnding);
    HiddenEndingName->SetActive(kind == EndingEnum::HiddenEnding);
}

void EndingForm::SetTitle() {
    Title->Object().GetOrAdd<LocalizationId>().SetLocalizationId(endingCfg->title);
    Title->SetText(LocalizationExtension::LoadLanguage(endingCfg->title));
    // The layout is rebuilt before the title is measured, or the stroke would get the width of the
    // text before. A title 200 wide gets a stroke of 205.
    AutoLayout::Rebuild(*Underline);
    Underline->Rect().SetWidth(Title->Rect().Width() + kUnderlineExtra);
}

void EndingForm::PlayFullScreenAni() {
    // The routine's handle is kept in descAni_ so that StopAnimations can end it, even during its
    // opening wait.
    PlayNameAni([this] { descAni_ = StartRoutine(PlayDescAni()); });
    // The blurred background is prepared for the chapter now but stays hidden until the panel
    // shrinks.
    mapCopy_.SetBlurBg(story->chapter);
}

void EndingForm::PlayNameAni(std::function<void()> callback) {
    SceneObject* name = nullptr;
    switch (endingCfg->type) {
        case EndingEnum::FateEnding: name = FateEndingName.Get(); break;
        case EndingEnum::PerfectEnding: name = PerfectEndingName.Get(); break;
        case EndingEnum::HiddenEnding: name = HiddenEndingName.Get(); break;
        default: return;
    }
    // The name jumps to one and a half times its size and settles back to 1, and the callback runs
    // when it gets there.
    name->Rect().SetScale({kNameFrom, kNameFrom, 1});
    TweenScale(*name, {1, 1, 1}, kNamePulse).SetEase(Ease::InOutQuad).OnComplete(std::move(callback));
}

Routine EndingForm::PlayDescAni() {
    co_await Seconds(kDescDelay);
    lineByLineDisplay->Display();
}

void EndingForm::OnLineDisplayEnd() {
    // Once the player has shrunk the panel by hand, the end of the text must not shrink it again.
    // The flag holds until the next Reset, so a panel that was enlarged afterwards stays large.
    if (!bClickMinSize) PlayMinSizeAni();
}

// Reached from the end of the description or from the player's click. The title, the enlarge
// button and the two fades wait for the end of the shrinking, when the panel no longer covers
// their place.
void EndingForm::PlayMinSizeAni() {
    BlurBg->Object().Show();
    btnMinSize->Hide();
    sizeTween_.Kill();
    sizeTween_ = TweenScale(*Big, {kMinScale, kMinScale, 1}, kResizeTime).OnComplete([this] {
        TitleTxt->Show();
        btnMaxSize->Show();
        FadeButtons(0, 1, true);
    });
}

// The panel's depth scale stays 1: it has no bearing on a flat panel, and 0 would leave nothing to hit-test against.
void EndingForm::PlayMaxSizeAni() {
    TitleTxt->Hide();
    btnMaxSize->Hide();
    btnMinSize->Show();
    sizeTween_.Kill();
    // Growth starts from the small scale even if the shrinking was cut short, so it covers the
    // same range each time.
    Big->Rect().SetScale({kMinScale, kMinScale, 1});
    sizeTween_ = TweenScale(*Big, {1, 1, 1}, kResizeTime);
    FadeButtons(1, 0, false);
}

// The buttons are shown, or hidden, as their fade ends.
void EndingForm::FadeButtons(float from, float to, bool shownAtEnd) {
    const auto fade = [&](Tween& tween, CanvasGroup& group, const Ref<SceneObject>& button) {
        // A fade still running on this group is ended first, or two tweens would pull its alpha in
        // opposite directions.
        tween.Kill();
        group.SetAlpha(from);
        // The completion runs after FadeButtons has returned, so it captures the button and the
        // flag by value.
        tween = TweenAlpha(group, to, kButtonFade).OnComplete([button, shownAtEnd] { button->SetActive(shownAtEnd); });
    };
    fade(fadeTween1_, *cg1, btnStoryline);
    fade(fadeTween2_, *cg2, btnMemory);
}

void EndingForm::OnClearStoryUI(const EndingEventArgs& e) {
    if (e.ReqFinishNum == 2) mapCopy_.Hide3DUI();
}

void EndingForm::OnClickStoryline() {
    PlayUISound(UISound::Click);
    // The map closes this screen as it opens. Should it not open, because it is open already below, or there is no
    // chapter to show, this screen closes by itself, so that Escape always leads somewhere.
    if (!story || !UIExtension::OpenUIForm(UIFormId::StorylineForm, story->chapter)) Close();
}

void EndingForm::OnClickMemory() {
    PlayUISound(UISound::Click);
    if (!endingCfg) return;
    // The page comes first and the ending's character second.
    UIExtension::OpenUIForm(UIFormId::MemoryForm, UserDataArray{kMemoryBookPage, endingCfg->character});
}

void EndingForm::OnClickMinSize() {
    PlayUISound(UISound::Click);
    // Set before the shrinking starts, so that a description ending meanwhile does not start it
    // over.
    bClickMinSize = true;
    PlayMinSizeAni();
}

void EndingForm::OnClickMaxSize() {
    PlayUISound(UISound::Click);
    PlayMaxSizeAni();
}

// The highlight consists of hiding the "Normal" child, which OnInit shows at the start.
void EndingForm::SetStorylineHighlight() {
    PlayHoverSound();
    btnStorylineNormal->Hide();
}

void EndingForm::SetMemoryHighlight() {
    PlayHoverSound();
    btnMemoryNormal->Hide();
}

}  // namespace reelpath
