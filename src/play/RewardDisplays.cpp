/*
 * Compares the clip's second with the drama's reward time, lets the checks fill the fields of a
 * due change, and then shows that change or queues it. Both displays run as chains in which the
 * end of one step starts the next: the banner plays its frames, counts, waits in a routine and
 * fades; the bar slides, fills its marker, waits on a named timer and fades. The last step of
 * either hides the object and asks the queue for the next entry. A new change or a close must
 * therefore cut the old chain at whichever step it has reached.
 */
#include "play/RewardDisplays.h"

#include <cmath>

#include "core/AssetUtility.h"
#include "core/DataTableExtension.h"
#include "core/Timer.h"
#include "core/content/RowRules.h"
#include "core/form/UIExtension.h"
#include "core/sound/SoundExtension.h"
#include "core/text/LocalizationExtension.h"
#include "core/text/LocalizationId.h"
#include "core/toolkit/UGUISpriteAnimation.h"
#include "engine/anim/Tween.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/LocalizationComponent.h"
#include "net/PlayerDataModel.h"
#include "play/PlayRules.h"
#include "play/RewardRules.h"
#include "play/StoryEntry.h"

namespace reelpath {
namespace {

constexpr char kGainFrames[] = "Favorability/FavorAdd";
constexpr char kLossFrames[] = "Favorability/FavorSub";
// The plain and the mixed bar share this timer name, so a new bar of either kind can remove the
// wait that an earlier one left.
constexpr char kHideCombination[] = "hideCombination";
constexpr Color kRiseColor{1, 96 / 255.0f, 146 / 255.0f, 1};
constexpr Color kFallColor{74 / 255.0f, 1, 210 / 255.0f, 1};
// Seconds.
constexpr float kTextFadeIn = 0.1f;
constexpr float kCount = 1;
constexpr float kFavorWait = 1;
constexpr float kFadeOut = 1;
constexpr float kSlide = 1;
constexpr float kMarkerFill = 0.5f;
constexpr float kComWait = 3;
constexpr float kFramesPerSecond = 25;

PlayerDataModel& Model() {
    return PlayerDataModel::Instance();
}

bool PopupInFront() {
    return PopupQueue::IsPopupTaken(UIFormId::FavorLevelUpForm) ||
           PopupQueue::IsPopupTaken(UIFormId::AchievementReachForm);
}

// The material's name is the present language's font name, a space and a suffix, so it is put
// together anew for each banner and not kept across a language change.
const FontMaterial* BannerMaterial(bool gain) {
    const std::string_view font = AssetUtility::GetTMPFontAssetName(GameManager::Localization().GetLanguage());
    return FontLibrary::Get().FindMaterial(fmt::format("{} {}", font, gain ? "Outline-Red" : "BlackShadow"));
}

// The counter's change of the drama, when it has one: its row id, and rise or fall with its size.
std::optional<DramaReward> CounterReward(const DRDrama& drama) {
    std::optional<DramaReward> reward = DramaReward::Of(drama);
    if (!reward || reward->kind != DramaReward::Kind::Counter) return std::nullopt;
    return reward;
}

// A counter that has no entry yet counts as 0.
int StoredValue(const std::map<int, int>& values, int id) {
    const auto found = values.find(id);
    return found == values.end() ? 0 : found->second;
}

}  // namespace

RewardDisplays::RewardDisplays(Component& form, const CombinationScores& scores)
    : form_(form),
      scores_(scores),
      favorTrans(form.Object().Find("Overlays/Favor")),
      spriteAnimation(form.Object().Find<UGUISpriteAnimation>("Overlays/Favor/Heart")),
      favorText(form.Object().Find<Label>("Overlays/Favor/Text")),
      comObj(form.Object().Find("Overlays/Combination")),
      comName(form.Object().Find<Label>("Overlays/Combination/Name")),
      comPercent(form.Object().Find<Label>("Overlays/Combination/Percent")),
      comSlider(form.Object().Find<Slider>("Overlays/Combination/SliderUp")),
      comUp(form.Object().Find<Image>("Overlays/Combination/Up")),
      comDown(form.Object().Find<Image>("Overlays/Combination/Down")) {
    favorTrans->Hide();
    comObj->Hide();
}

// ---- The triggers ----

void RewardDisplays::RunTriggers(const DRDrama& drama, int second, bool afterClipLoopRuns) {
    if (second < drama.rewardTime) return;
    // A slow frame or a seek may pass the second itself; the change then shows late, once.
    const bool passed = second > drama.rewardTime;
    // On the reward second itself a change that is not due leaves the flag down, and the next
    // frame asks again. Once the second is past, the flag goes up whatever the answer. With a
    // reward time of 12, the frames of second 12 may ask repeatedly, and the first frame at 13 or
    // later asks for the last time.
    if (!bDisplayedComValueChange) {
        const bool due = IsShowComValueChange(drama, afterClipLoopRuns);
        if (due) ShowOrQueue(ComValueChange{{changeComCfg->Id, bAddCom, curComValue, changeComValue}});
        bDisplayedComValueChange = due || passed;
    }
    if (!bDisplayedMixComValueChange) {
        const bool due = IsShowMixComValueChange(drama, afterClipLoopRuns);
        if (due) ShowOrQueue(MixComValueChange{{changeMixComCfg->Id, bAddMixCom, curMixComValue, changeMixComValue}});
        bDisplayedMixComValueChange = due || passed;
    }
    // Favor has no such cut-off and does not look at the wait loop: its flag goes up when a change
    // is handed on, so it can still show while the loop runs.
    if (!bDisplayedFavorValueChange && IsShowFavorChange(drama)) {
        ShowOrQueue(FavorValueChange{changeFavorRoleId, changeNum});
        bDisplayedFavorValueChange = true;
    }
}

// Whether a pop-up is in front is decided here, at the moment the change falls due. An entry that
// matches none of the three kinds below shows nothing.
void RewardDisplays::ShowOrQueue(PopupQueue::Entry entry) {
    if (PopupInFront()) return Model().uiQueue.UIEnqueue(std::move(entry));
    std::visit(
        [this]<class Change>(const Change& change) {
            if constexpr (std::is_same_v<Change, FavorValueChange>) UpdateFavorInfo(change.characterId, change.change);
            if constexpr (std::is_same_v<Change, ComValueChange>) SetCombinationInfo(change);
            if constexpr (std::is_same_v<Change, MixComValueChange>) SetMixCombinationInfo(change);
        },
        entry);
}

// Lowers the flags and leaves a display that is on screen to finish by itself; Close is what cuts
// it short.
void RewardDisplays::ResetDisplayState() {
    bDisplayedComValueChange = bDisplayedMixComValueChange = bDisplayedFavorValueChange = false;
}

bool RewardDisplays::IsShowComValueChange(const DRDrama& drama, bool afterClipLoopRuns) {
    // Cleared first, so that a false answer does not leave the row of an earlier drama behind.
    changeComCfg = nullptr;
    const std::optional<DramaReward> reward = CounterReward(drama);
    if (GetCombinationType(&drama) != CombinationEnum::Combination || afterClipLoopRuns || !reward) return false;
    changeComCfg = FindRow<DRCombination>(reward->target);
    if (!changeComCfg) return false;
    bAddCom = reward->change > 0;
    changeComValue = std::abs(reward->change);
    // The stored score already includes this drama's change, so the bar's start is worked back
    // from it: a stored 30 after a rise of 5 starts at 25, and after a fall of 5 at 35.
    curComValue = ComValueBefore(StoredValue(scores_.dicComValue, reward->target), changeComValue, bAddCom);
    return true;
}

// The same check against the mixed rows and their own scores. It also answers true for a row of
// the CS kind, which SetMixCombinationInfo then declines to show.
bool RewardDisplays::IsShowMixComValueChange(const DRDrama& drama, bool afterClipLoopRuns) {
    changeMixComCfg = nullptr;
    const std::optional<DramaReward> reward = CounterReward(drama);
    if (GetCombinationType(&drama) != CombinationEnum::MixCombination || afterClipLoopRuns || !reward) return false;
    changeMixComCfg = FindRow<DRMixedCombination>(reward->target);
    if (!changeMixComCfg) return false;
    bAddMixCom = reward->change > 0;
    changeMixComValue = std::abs(reward->change);
    curMixComValue = ComValueBefore(StoredValue(scores_.dicMixComValue, reward->target), changeMixComValue, bAddMixCom);
    return true;
}

bool RewardDisplays::IsShowFavorChange(const DRDrama& drama) {
    const std::optional<DramaReward> reward = DramaReward::Of(drama);
    if (!reward || reward->kind != DramaReward::Kind::Favor || reward->target <= 0) return false;
    changeFavorRoleId = reward->target;
    // Keeps its sign, unlike the counters' changes, which are split into a size and a direction;
    // UpdateFavorInfo does the splitting for favor.
    changeNum = reward->change;
    return true;
}

// ---- The favor banner ----

bool RewardDisplays::UpdateFavorInfo(int characterId, int change) {
    const DRCharacter* character = FindRow<DRCharacter>(characterId);
    // Answers before anything is touched, so an unknown character or a change of 0 leaves a
    // running banner as it is.
    if (!character || change == 0) return false;
    const bool gain = change > 0;
    characterName = LocalizationExtension::LoadLanguage(character->name);
    favorCharacter_ = character;

    // A banner that was still counting or fading must not end this one.
    KillTweens(*favorTrans);
    hideFavor_.Stop();
    // A fade that was cut short leaves the group partly transparent.
    favorTrans->Require<CanvasGroup>().SetAlpha(1);
    favorTrans->Show();
    favorText->Object().Require<CanvasGroup>().SetAlpha(0);
    // The empty text also tells Relabel that the count has not begun and there is nothing to
    // rewrite yet.
    favorText->SetText("");
    SoundExtension::PlayUISound(gain ? UISound::FavorRise : UISound::FavorFall);

    UGUISpriteAnimation& frames = *spriteAnimation;
    frames.Stop();
    frames.SetSpriteFrames(gain ? kGainFrames : kLossFrames);
    frames.FPS = kFramesPerSecond;
    frames.Loop = false;
    // The direction and amount are captured by value, so a later check that refills changeNum does
    // not alter the banner already playing.
    frames.OnPlayEnd.Set([this, gain, amount = std::abs(change)] { OnFavorAniPlayEnd(gain, amount); });
    // A run without frames goes straight to the text, so that the banner always ends.
    if (frames.FrameCount() == 0) {
        OnFavorAniPlayEnd(gain, std::abs(change));
    } else {
        frames.Play(false);
    }
    return true;
}

// Fades the text in while it counts from 0 to the amount. The amount is a size without sign;
// `gain` chooses the sign that is written.
void RewardDisplays::OnFavorAniPlayEnd(bool gain, int amount) {
    TweenAlpha(favorText->Object().Require<CanvasGroup>(), 1, kTextFadeIn);
    favorText->SetFontMaterial(BannerMaterial(gain));
    const auto write = [this, gain](float count) {
        // Cuts off the fraction, so a tween value of 2.7 reads 2. The count and direction are kept
        // so that Relabel can write the same text in another language.
        favorCount_ = int(count);
        favorGain_ = gain;
        favorText->SetText(FavorText(characterName, favorCount_, gain));
    };
    write(0);
    TweenValue(favorText->Object(), 0, float(amount), kCount, write).OnComplete([this, write, amount] {
        // Writes the exact amount at the end, since a last step just below it would have been cut
        // to one less.
        write(float(amount));
        HideFavorVisable();
    });
}

// A count still running goes on in the new language, because its steps read characterName afresh
// rather than a copy.
void RewardDisplays::Relabel() {
    if (!IsFavorShown() || !favorCharacter_) return;
    characterName = LocalizationExtension::LoadLanguage(favorCharacter_->name);
    if (!favorText->Text().empty()) favorText->SetText(FavorText(characterName, favorCount_, favorGain_));
}

void RewardDisplays::HideFavorVisable() {
    // A hidden screen runs no routines; the banner then waits for the next one.
    if (!form_.Object().IsShown()) return;
    hideFavor_.Stop();
    hideFavor_ = form_.StartRoutine(DelayHideFavor());
}

// Runs on the form; hideFavor_ holds it so that the next banner or Close can stop it before the
// fade begins.
Routine RewardDisplays::DelayHideFavor() {
    co_await Seconds(kFavorWait);
    HideFavor();
}

void RewardDisplays::HideFavor() {
    CanvasGroup& group = favorTrans->Require<CanvasGroup>();
    TweenAlpha(group, 0, kFadeOut).OnComplete([this, &group] {
        // The alpha goes back to 1 for the next showing. Hiding comes before the queue is asked:
        // the other way round, it could take down a banner that the queue had just brought up.
        group.SetAlpha(1);
        favorTrans->Hide();
        spriteAnimation->Stop();
        Model().uiQueue.CheckUIQueue();
    });
}

// ---- The combination bar ----

bool RewardDisplays::SetCombinationInfo(const ComValueChange& change) {
    // Looked up again by id, as the change may have waited in the queue since it was found due.
    const DRCombination* row = FindRow<DRCombination>(change.rowId);
    if (!row) return false;
    const Bar bar{row->name, row->targetValue};
    return ShowCombination(&bar, change.rise, change.value, change.change, true);
}

bool RewardDisplays::SetMixCombinationInfo(const MixComValueChange& change) {
    const DRMixedCombination* row = FindRow<DRMixedCombination>(change.rowId);
    // The CS kind counts on its own target block.
    if (!row || row->Type == MixComType::CS) return false;
    const Bar bar{row->name, row->targetValue};
    return ShowCombination(&bar, change.rise, change.value, change.change, false);
}

// Slides the bar between two fractions of the target, then fills the marker and starts the wait.
// With a value of 25, a rise of 5 and a target of 100 it moves from 0.25 to 0.3, and the text from
// "25" to "30". `row` may point to a caller's local, because the tweens do not keep it.
bool RewardDisplays::ShowCombination(const Bar* row, bool bAdd, int curValue, int changeValue, bool plain) {
    if (!row || changeValue == 0) return false;
    // A wait left over from the bar before would otherwise hide this one in the middle of its run.
    RemoveHideComTimer();
    // The bar of an earlier change may still be moving or fading.
    KillTweens(*comObj);
    comObj->Require<CanvasGroup>().SetAlpha(1);
    comObj->Show();
    // A plain combination has one slider for rises and one for falls, and the name takes the
    // colour of the direction.
    if (plain) {
        SceneObject& up = comObj->Find("SliderUp");
        SceneObject& down = comObj->Find("SliderDown");
        up.SetActive(bAdd);
        down.SetActive(!bAdd);
        comSlider = (bAdd ? up : down).Require<Slider>();
        comName->SetColor(bAdd ? kRiseColor : kFallColor);
        if (auto* localization = comName->Object().Get<LocalizationId>()) localization->SetLocalizationId(row->name);
    }
    comName->SetText(LocalizationExtension::LoadLanguage(row->name));
    comSlider->SetValue(0);
    comPercent->SetText("");

    const float start = ComFraction(curValue, row->targetValue);
    const float end = ComEndFraction(curValue, changeValue, row->targetValue, bAdd);
    comUp->Object().SetActive(bAdd);
    comDown->Object().SetActive(!bAdd);
    if (!bAdd) comDown->SetFillAmount(0);
    if (bAdd && !plain) comUp->SetFillAmount(0);
    SoundExtension::PlayUISound(bAdd ? UISound::CombinationRise : UISound::CombinationFall);

    // Refers to the scene's own image, not to a local, so the tweens can go on using it after this
    // call has returned.
    Image& marker = bAdd ? *comUp : *comDown;
    TweenValue(*comObj, start, end, kSlide, [this](float value) {
        comPercent->SetText(ComPercent(value));
        comSlider->SetValue(value);
    }).OnComplete([this, &marker] {
        TweenValue(marker.Object(), 0, 1, kMarkerFill, [&marker](float fill) {
            marker.SetFillAmount(fill);
        }).OnComplete([this] { HideCombinationVisable(); });
    });
    return true;
}

// Begins when the marker is full. With the slide of 1 second, the marker's 0.5, this wait of 3 and
// the fade of 1, a bar takes about 5.5 seconds from start to end.
void RewardDisplays::HideCombinationVisable() {
    if (GameMain::Timer* timers = GameMain::Timer::Instance()) {
        timers->Register(kHideCombination, kComWait, [this] { HideCombination(); })->AddTo(form_.Object());
    }
}

// Keeps the same order as HideFavor: restore the alpha, hide, then ask the queue.
void RewardDisplays::HideCombination() {
    CanvasGroup& group = comObj->Require<CanvasGroup>();
    TweenAlpha(group, 0, kFadeOut).OnComplete([this, &group] {
        group.SetAlpha(1);
        comObj->Hide();
        Model().uiQueue.CheckUIQueue();
    });
}

// Does nothing when no wait is registered, so callers need not know how far the bar has come.
void RewardDisplays::RemoveHideComTimer() {
    GameMain::Timer* timers = GameMain::Timer::Instance();
    if (timers && timers->GetIsExistTimer(kHideCombination)) timers->UnRegister(kHideCombination, false);
}

// ---- The rest ----

void RewardDisplays::ShowFavorLevelUp(const v1::FavorReward& favorReward) {
    if (!favorReward.is_first_up()) return;
    // A level-up that is still showing, or still to open, would refuse the new one, which then waits its turn too.
    if (PopupQueue::IsExistFavorOrCombination() || PopupInFront()) {
        Model().uiQueue.UIEnqueue(FavorLevelUp{favorReward});
    } else {
        UIExtension::OpenUIForm(UIFormId::FavorLevelUpForm, favorReward);
    }
}

// Stays true through the wait and the fade, until the banner is hidden at the very end.
bool RewardDisplays::IsFavorShown() const {
    return favorTrans->IsActive();
}

bool RewardDisplays::IsComShown() const {
    return comObj->IsActive();
}

bool RewardDisplays::IsExistFavorOrCombination() const {
    return IsFavorShown() || IsComShown();
}

void RewardDisplays::Close() {
    // What waited behind a display that is cut short must still come, once the screen has gone.
    GameMain::Timer* timers = GameMain::Timer::Instance();
    // Must come before the hides below, after which nothing would count as shown. The callback
    // captures nothing of this object, so it does not matter whether the displays still exist when
    // it runs.
    if (timers && IsExistFavorOrCombination()) timers->Register(0, [] { Model().uiQueue.CheckUIQueue(); });
    RemoveHideComTimer();
    hideFavor_.Stop();
    // Killed before the objects are hidden, because the tweens' callbacks write to this object and
    // would start the next step of the chain.
    KillTweens(*favorTrans);
    KillTweens(*comObj);
    spriteAnimation->Stop();
    favorTrans->Require<CanvasGroup>().SetAlpha(1);
    comObj->Require<CanvasGroup>().SetAlpha(1);
    favorTrans->Hide();
    comObj->Hide();
    ResetDisplayState();
}

}  // namespace reelpath
