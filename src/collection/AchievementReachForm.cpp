/*
 * Runs the card as a chain in which the end of one step starts the next: burst, right side, stamp,
 * icon, pin, timed wait, fade, close. Opening first clears what an earlier showing left, then
 * fills in the texts and icon and starts the burst. After the burst the steps take 0.32 + 0.32 +
 * 0.24 + 0.12 + 0.24 + 3 + 1 = 5.24 seconds. Escape can cut the chain short, so closing goes
 * through the same clean-up as opening.
 */
#include "collection/AchievementReachForm.h"

#include "core/AtlasTools.h"
#include "core/DataTableExtension.h"
#include "core/content/CollectionRows.h"
#include "core/form/UIExtension.h"
#include "core/text/LocalizationExtension.h"
#include "core/text/LocalizationId.h"
#include "engine/anim/Tweens.h"
#include "engine/input/Input.h"
#include "net/PlayerDataModel.h"

namespace reelpath {
namespace {

// Seconds of each step of the card's animation.
constexpr float kRightFade = 0.32f;
constexpr float kStampTime = 0.32f;
constexpr float kIconPop = 0.24f;
constexpr float kIconSettle = 0.12f;
constexpr float kPinTime = 0.24f;
constexpr float kFadeOut = 1;

// Where the stamp starts above the card, and where it lands.
constexpr float kStampFromY = 163;
constexpr float kStampToY = -20;

// The name's ribbon reaches this far beyond the text on either side, and no wider than the card.
constexpr float kNamePadding = 48;
constexpr float kMaxNameWidth = 760;

}  // namespace

void AchievementReachForm::OnInit(const UserData& userData) {
    UGuiForm::OnInit(userData);
    spriteAnimation = Find<UGUISpriteAnimation>("SpriteAni");
    Root = Find<CanvasGroup>("Root");
    Left = Find("Root/Left");
    Right = Find<CanvasGroup>("Root/Right");
    NameBg = Right->Object().Find<Image>("NameBg");
    Name = Right->Object().Find<Label>("NameBg/Name");
    Desc = Right->Object().Find<Label>("Desc");
    Stamp = Left->Find("ImgStamp");
    Icon = Left->Find<CanvasGroup>("Icon");
    DrawingPin = Left->Find<CanvasGroup>("DrawingPin");
    // Subscribed here and not in OnOpen: a handler added at each opening would start the chain
    // several times over.
    spriteAnimation->OnPlayEnd.Add([this] { OnSpriteAniPlayEnd(); });
}

void AchievementReachForm::OnOpen(const UserData& userData) {
    UGuiForm::OnOpen(userData);
    StopShowing();
    Hide();
    const int* id = As<int>(userData);
    // An opening without an int falls back to id 0.
    SetInfo(id ? *id : 0);
    PlayAni();
}

void AchievementReachForm::OnClose(const UserData& userData) {
    UGuiForm::OnClose(userData);
    // The steps are stopped before the queue is asked for the next pop-up, so a new showing cannot
    // meet the old one's.
    StopShowing();
    PlayerDataModel::Instance().uiQueue.CheckUIQueue();
}

void AchievementReachForm::OnUpdate(float, float) {
    if (Input::Get().TakeKey(Key::Escape)) Close();
}

void AchievementReachForm::StopShowing() {
    // The field is emptied as the handle is taken, so a second call, such as the one on the next
    // opening, finds no timer to destroy.
    GameMain::TimerHandle timer = std::exchange(delayClose_, nullptr);
    GameMain::Timer* timers = GameMain::Timer::Instance();
    if (timer && timers) timers->DestroyTimer(timer, false);
    KillTweens(Object());
    spriteAnimation->Stop();
}

void AchievementReachForm::Hide() {
    spriteAnimation->Object().Show();
    Root->Object().Hide();
}

void AchievementReachForm::SetInfo(int id) {
    const DRAchievement* row = FindRow<DRAchievement>(id);
    // An unknown id leaves the icon and texts as they were; OnOpen starts the animation all the
    // same.
    if (!row) return;
    if (!row->icon.empty()) Icon->Object().Require<Image>().SetSprite(AtlasTools::Instance().GetSprite(row->icon));

    Name->Object().Require<LocalizationId>().SetLocalizationId(row->name);
    Name->SetText(LocalizationExtension::LoadLanguage(row->name));
    // The text has to be set before it is measured. A name 200 wide gets a ribbon of 200 + 96 =
    // 296; from 664 on, the limit of 760 holds.
    RectTransform& ribbon = NameBg->Rect();
    ribbon.SetWidth(std::min(Name->PreferredWidth() + 2 * kNamePadding, kMaxNameWidth));

    Desc->Object().Require<LocalizationId>().SetLocalizationId(row->text);
    Desc->SetText(LocalizationExtension::LoadLanguage(row->text));
}

void AchievementReachForm::PlayAni() {
    spriteAnimation->Loop = false;
    spriteAnimation->Play();
}

void AchievementReachForm::OnSpriteAniPlayEnd() {
    spriteAnimation->Object().Hide();
    spriteAnimation->Stop();
    PlayUISound(UISound::Achievement);
    Root->Object().Show();
    Left->Hide();
    Right->Object().Show();
    // FadeOut ends with the root at alpha 0, and the next card would stay invisible without this.
    Root->SetAlpha(1);
    // Icon and pin sit under Left, which is shown again when the stamp starts, so they must be
    // transparent until their own steps.
    Icon->SetAlpha(0);
    DrawingPin->SetAlpha(0);
    const Vec2 at = Stamp->Rect().AnchoredPosition();
    Stamp->Rect().SetAnchoredPosition({at.x, kStampFromY});
    Stamp->Rect().SetScale({0, 0, 1});
    Right->SetAlpha(0);
    TweenAlpha(*Right, 1, kRightFade).OnComplete([this] {
        Left->Show();
        PlayStampAni();
    });
}

void AchievementReachForm::PlayStampAni() {
    const Vec2 at = Stamp->Rect().AnchoredPosition();
    TweenPosition(*Stamp, {at.x, kStampToY}, kStampTime);
    // The move and the growth last equally long, so one completion callback is enough to go on.
    TweenScale(*Stamp, {1, 1, 1}, kStampTime).OnComplete([this] { PlayIconAni(); });
}

void AchievementReachForm::PlayIconAni() {
    SceneObject& icon = Icon->Object();
    icon.Rect().SetScale({1.5f, 1.5f, 1});
    TweenScale(icon, {0.7f, 0.7f, 1}, kIconPop);
    Icon->SetAlpha(0.2f);
    TweenAlpha(*Icon, 1, kIconPop).OnComplete([this] {
        TweenScale(Icon->Object(), {1, 1, 1}, kIconSettle).OnComplete([this] { PlayDrawingPinAni(); });
    });
}

void AchievementReachForm::PlayDrawingPinAni() {
    DrawingPin->SetAlpha(0);
    TweenAlpha(*DrawingPin, 1, kPinTime);
    DrawingPin->Rect().SetScale({1.2f, 1.2f, 1});
    TweenScale(DrawingPin->Object(), {1, 1, 1}, kPinTime).OnComplete([this] {
        GameMain::Timer* timers = GameMain::Timer::Instance();
        if (!timers) return;
        // The wait starts once the pin is in place, so the finished card stays for the whole of
        // kShowTime.
        delayClose_ = timers->Register(kShowTime, [this] { OnDelayClose(); });
        delayClose_->AddTo(Object());
    });
}

void AchievementReachForm::OnDelayClose() {
    // The timer has fired, so its handle is dropped and StopShowing will not destroy it.
    delayClose_ = nullptr;
    FadeOut();
}

void AchievementReachForm::FadeOut() {
    TweenAlpha(*Root, 0, kFadeOut).OnComplete([this] {
        if (UIExtension::HasUIForm(UIFormId::AchievementReachForm)) Close();
    });
}

}  // namespace reelpath
