/*
 * Plays a level-up as a chain of steps linked by end events and completion callbacks, beside a
 * countdown that closes the form whatever step it has reached. Opening stops the leftovers,
 * restarts the countdown and hides the parts; a first rise then loads the old level and starts the
 * opening frames. Next come the group's fade, the heart and arrow, the swap to the new level, the
 * portrait's transition, the "new" mark and a looping shine. The steps share favor, the character
 * row and the portrait index, which SetInfo and SetNextInfo prepare for them.
 */
#include "collection/FavorLevelUpForm.h"

#include "core/AtlasTools.h"
#include "core/DataTableExtension.h"
#include "core/effects/UIShiny.h"
#include "core/effects/UITransitionEffect.h"
#include "core/form/UIExtension.h"
#include "core/sound/SoundExtension.h"
#include "core/text/LocalizationExtension.h"
#include "engine/anim/Tweens.h"
#include "engine/input/Input.h"
#include "engine/system/Resources.h"
#include "media/MediaPlayerComponent.h"
#include "net/PlayerDataModel.h"
#include "net/WebReqMgr.h"

namespace reelpath {
namespace {

// Seconds of the steps of the animation.
constexpr float kGroupFade = 0.3f;
// Delay and fade add up to 0.2 + 0.1 = 0.3 seconds, so the name is fully in just as the group's
// own fade ends.
constexpr float kNameDelay = 0.2f;
constexpr float kNameFade = 0.1f;
constexpr float kArrowFill = 1.2f;
constexpr float kSwellTime = 0.3f;
constexpr float kShrinkTime = 0.15f;
constexpr float kSwell = 1.2f;
constexpr float kPhotoFade = 0.5f;
constexpr float kNewTime = 0.3f;
constexpr float kNewFrom = 1.3f;
constexpr float kShineSweep = 1.5f;
constexpr float kShinePause = 3.5f;

constexpr UIShiny::Look kShine{.width = 0.093f, .rotation = 135, .gloss = 0.151f};

std::string LevelName(int level) {
    // A level without a row gives an empty name, which blanks the label.
    const DRFavorability* row = FindRow<DRFavorability>(level);
    return row ? LocalizationExtension::LoadLanguage(row->name) : std::string();
}

void ShowSprite(Image& image, const std::string& name) {
    // An empty name clears the image; skipping it would leave the picture of an earlier showing.
    image.SetSprite(name.empty() ? nullptr : AtlasTools::Instance().GetSprite(name));
}

}  // namespace

void FavorLevelUpForm::Describe(LayoutTypeBuilder<FavorLevelUpForm>& type) {
    type.Handler("OnClickClose", &FavorLevelUpForm::OnClickClose)
        .Handler("PlayHoverSound", &FavorLevelUpForm::PlayHoverSound)
        .Handler("OnClickPreview", &FavorLevelUpForm::OnClickPreview);
}

void FavorLevelUpForm::OnInit(const UserData& userData) {
    UGuiForm::OnInit(userData);
    Shade = Find("Shade");
    SpriteAni = Find<UGUISpriteAnimation>("SpriteAni");
    Root = Find("Root");
    Group = Root->Find<CanvasGroup>("Group");
    Group2 = Root->Find<CanvasGroup>("Group2");
    NameBg = Group->Object().Find<CanvasGroup>("NameBg");
    Photo = Group->Object().Find<Image>("Photo");
    NextPhoto = Group->Object().Find<Image>("NextPhoto");
    LevelProgress = Group->Object().Find("LevelProgress");
    New = Root->Find<CanvasGroup>("New");
    Name = NameBg->Object().Find<Label>("Name");
    Level = LevelProgress->Find<Label>("Level");
    HeartSpAni = LevelProgress->Find<UGUISpriteAnimation>("Progress");
    Arrow = Root->Find<Image>("Arrow");
    BtnPreview = Root->Find("BtnPreview");
    CDTimeTrans = Group2->Object().Find("CD");
    CDTime = CDTimeTrans->Find<Label>("Time");
    Ribbons = Root->Find<UGUISpriteAnimation>("Ribbons");
    // This one may be null, so StopShowing and PlayPreviewAni test it before use.
    previewSpriteAni = BtnPreview->Get<UGUISpriteAnimation>();
    previewIcon = BtnPreview->Find("Icon");

    // The end events are subscribed once per form object; doing it in OnOpen would add another set
    // of handlers at each opening.
    SpriteAni->OnPlayEnd.Add([this] { OnPlayOpenEnd(); });
    HeartSpAni->OnPlayEnd.Add([this] { OnProgressPlayEnd(); });
    Ribbons->OnPlayEnd.Add([this] { Ribbons->Object().Hide(); });
}

void FavorLevelUpForm::OnOpen(const UserData& userData) {
    UGuiForm::OnOpen(userData);
    StopShowing();
    // The countdown runs for every opening, so a form with nothing to celebrate also closes by
    // itself.
    countdown_.Restart(kShowSeconds);
    CDTime->SetText(countdown_.Text());
    const auto* reward = As<v1::FavorReward>(userData);
    favor = reward ? std::optional(*reward) : std::nullopt;
    Hide();
    // Without a first rise there is nothing to celebrate, and nothing dims the screen while the countdown runs.
    const bool celebrates = favor && favor->is_first_up();
    Shade->SetActive(celebrates);
    if (!celebrates) return;
    // SetInfo and the steps after it read favor without a test, so they may run only past the
    // return above.
    SetInfo();
    PlayOpenAni();
}

void FavorLevelUpForm::OnClose(const UserData& userData) {
    UGuiForm::OnClose(userData);
    StopShowing();
    PlayerDataModel::Instance().uiQueue.CheckUIQueue();
}

// Whatever an earlier showing left running must not reach the next one.
void FavorLevelUpForm::StopShowing() {
    SpriteAni->Stop();
    HeartSpAni->Stop();
    Ribbons->Stop();
    if (previewSpriteAni) previewSpriteAni->Stop();
    sequence.Kill();
    sequence = {};
    KillTweens(Object());
    // Which effect the photo carries depends on how far the showing got, and it may carry none, so
    // each is looked up and tested.
    if (auto* shine = NextPhoto->Object().Get<UIShiny>()) shine->Remove();
    if (auto* transition = NextPhoto->Object().Get<UITransitionEffect>()) transition->Remove();
}

void FavorLevelUpForm::OnUpdate(float elapseSeconds, float) {
    // Returning here keeps an expired countdown from calling Close again in the same frame.
    if (Input::Get().TakeKey(Key::Escape)) return Close();
    if (countdown_.Tick(elapseSeconds)) CDTime->SetText(countdown_.Text());
    if (countdown_.IsOver()) Close();
}

// Puts the parts back to where the chain expects them: hidden, transparent, and with an empty
// arrow. Each step then shows what it needs.
void FavorLevelUpForm::Hide() {
    SpriteAni->Object().Hide();
    Root->Hide();
    Group->SetAlpha(0);
    Group2->SetAlpha(0);
    NameBg->Object().Hide();
    NameBg->SetAlpha(0);
    NextPhoto->Object().Hide();
    Arrow->Object().Hide();
    Arrow->SetFillAmount(0);
    New->Object().Hide();
    New->SetAlpha(0);
    Ribbons->Object().Hide();
    HeartSpAni->Object().Hide();
    BtnPreview->Hide();
}

void FavorLevelUpForm::SetInfo() {
    // The card opens on the level before the rise: for a reward with level 4 it shows 3 until
    // SetNextInfo runs.
    const int oldLevel = favor->level() - 1;
    m_CurCharacter = FindRow<DRCharacter>(favor->character_id());
    if (m_CurCharacter) {
        // OldPortraitGroup is given the new level, not oldLevel.
        ShowSprite(*Photo,
                   m_CurCharacter->portraitlevelup[OldPortraitGroup(m_CurCharacter->portraitunlock, favor->level())]);
    } else {
        Photo->SetSprite(nullptr);
    }
    Level->SetText(fmt::format("{}", oldLevel));
    Name->SetText(LevelName(oldLevel));
    Photo->Object().Show();
    NextPhoto->Object().Hide();
}

void FavorLevelUpForm::SetNextInfo() {
    if (m_CurCharacter) {
        // The index and the path are kept for OnClickPreview, which reports the one and opens the
        // other.
        m_CurPhotoIndex = NewPortraitGroup(m_CurCharacter->portraitunlock, favor->level());
        NextPicPath = m_CurCharacter->portrait[m_CurPhotoIndex];
        ShowSprite(*NextPhoto, m_CurCharacter->portraitlevelup[m_CurPhotoIndex]);
    } else {
        m_CurPhotoIndex = 0;
        NextPicPath.clear();
        NextPhoto->SetSprite(nullptr);
    }
    Level->SetText(fmt::format("{}", favor->level()));
    Name->SetText(LevelName(favor->level()));
}

void FavorLevelUpForm::PlayOpenAni() {
    SpriteAni->Object().Show();
    SpriteAni->Loop = false;
    SpriteAni->Play();
}

void FavorLevelUpForm::OnPlayOpenEnd() {
    SpriteAni->Object().Hide();
    Root->Show();
    NameBg->Object().Show();
    PlayUISound(UISound::LevelUp);
    Group->SetAlpha(0);
    TweenAlpha(*Group, 1, kGroupFade).OnComplete([this] { PlayProgressAni(); });
    NameBg->SetAlpha(0);
    TweenAlpha(*NameBg, 1, kNameFade).SetDelay(kNameDelay);
}

void FavorLevelUpForm::PlayProgressAni() {
    HeartSpAni->Object().Show();
    HeartSpAni->Loop = false;
    HeartSpAni->Play();
    Arrow->Object().Show();
    Arrow->SetFillAmount(0);
    // Nothing waits for the arrow. The heart's end event moves the chain on, through
    // OnProgressPlayEnd.
    TweenValue(Arrow->Object(), 0, 1, kArrowFill, [arrow = Arrow](float fill) { arrow->SetFillAmount(fill); });
}

void FavorLevelUpForm::OnProgressPlayEnd() {
    // The number and name change at 0.3 seconds, when the swelling is at its largest, and shrink
    // back with the new values.
    Sequence(*LevelProgress)
        .Append(TweenScale(*LevelProgress, {kSwell, kSwell, 1}, kSwellTime))
        .AppendCallback([this] { SetNextInfo(); })
        .Append(TweenScale(*LevelProgress, {1, 1, 1}, kShrinkTime));
    SceneObject& nameBg = NameBg->Object();
    // This sequence ends at 0.3 + 0.15 = 0.45 seconds, after SetNextInfo has run at 0.3, so
    // NextPhoto has its new sprite before PlayPhotoAni shows it.
    Sequence(nameBg)
        .Append(TweenScale(nameBg, {kSwell, kSwell, 1}, kSwellTime))
        .Append(TweenScale(nameBg, {1, 1, 1}, kShrinkTime))
        .OnComplete([this] { PlayPhotoAni(); });
    Ribbons->Object().Show();
    Ribbons->Loop = false;
    Ribbons->Play();
}

void FavorLevelUpForm::PlayPhotoAni() {
    SceneObject& photo = NextPhoto->Object();
    // The photo carries one effect at a time: the shine goes before the transition is added, and
    // OnTransitionEnd removes the transition before the shine comes back.
    if (auto* shine = photo.Get<UIShiny>()) shine->Remove();
    auto& transition = photo.GetOrAdd<UITransitionEffect>();
    transition.SetUp(Resources::Get().LoadSprite("Mask"));
    photo.Show();
    TweenValue(photo, 0, 1, kPhotoFade, [effect = Ref(transition)](float factor) {
        effect->SetEffectFactor(factor);
    }).OnComplete([this] { OnTransitionEnd(); });
    Group2->SetAlpha(0);
    TweenAlpha(*Group2, 1, kPhotoFade);
    PlayPreviewAni();
}

void FavorLevelUpForm::PlayPreviewAni() {
    BtnPreview->Show();
    if (!previewSpriteAni) return;
    // The icon gives way to the frames until PlayShinyAni shows it again, 0.5 + 0.3 = 0.8 seconds
    // after the portrait's fade begins.
    previewIcon->Hide();
    previewSpriteAni->SetSpriteFrames("FavorLevelUp/PreviewAni");
    previewSpriteAni->Loop = false;
    previewSpriteAni->Play();
}

void FavorLevelUpForm::OnTransitionEnd() {
    NextPhoto->Object().Require<UITransitionEffect>().Remove();
    New->Object().Show();
    New->Rect().SetScale({kNewFrom, kNewFrom, 1});
    New->SetAlpha(0);
    TweenAlpha(*New, 1, kNewTime);
    TweenScale(New->Object(), {1, 1, 1}, kNewTime).OnComplete([this] { PlayShinyAni(); });
}

void FavorLevelUpForm::PlayShinyAni() {
    previewIcon->Show();
    SceneObject& photo = NextPhoto->Object();
    auto& shine = photo.GetOrAdd<UIShiny>();
    shine.SetUp(kShine);
    const Ref effect(shine);
    // After each sweep the factor goes back to 0 and rests there through the pause, so one round
    // takes 1.5 + 3.5 = 5 seconds.
    const Tween sweep = TweenValue(photo, 0, 1, kShineSweep, [effect](float factor) {
                            effect->SetEffectFactor(factor);
                        }).OnComplete([effect] { effect->SetEffectFactor(0); });
    Sequence loop(photo);
    loop.Append(sweep).AppendInterval(kShinePause).SetLoops(Tween::kForever);
    // The loop has no end of its own, so its handle is kept for StopShowing to kill.
    sequence = std::move(loop);
}

void FavorLevelUpForm::OnClickClose() {
    PlayUISound(UISound::Click);
    Close();
}

void FavorLevelUpForm::OnClickPreview() {
    PlayUISound(UISound::Click);
    GameManager::MediaPlayer().Pause();
    SoundExtension::PauseManSound();
    // The path is ready by now, because the button is first shown in PlayPreviewAni, after
    // SetNextInfo has filled it.
    UIExtension::OpenUIForm(UIFormId::PhotoPreviewForm, NextPicPath);
    // Without a character row the report still goes out, with id 0 and an empty name.
    const int characterId = m_CurCharacter ? m_CurCharacter->Id : 0;
    const std::string name = m_CurCharacter ? LocalizationExtension::LoadLanguage(m_CurCharacter->name) : "";
    if (WebReqMgr* client = WebReqMgr::Instance())
        client->ReportPhoto({.character_id = characterId, .character = name, .album_id = m_CurPhotoIndex});
}

}  // namespace reelpath
