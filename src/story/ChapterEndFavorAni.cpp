/*
 * Plays out how the characters' favor changed, slot after slot. PlayFavorAni prepares a slot,
 * picks a path from the favor and level before and after, and awaits RiseLevels or FallLevels when
 * several steps are needed; other slots at most start a tween before the loop goes on. Those two
 * routines move the bar with tweens but wait for fixed times, so the wait constants have to cover
 * the tweens of a round. Callbacks hold their own copies of the Slot. SetStartingSlot stands apart
 * and gives a slot its look before the animation begins.
 */
#include "story/ChapterEndFavorAni.h"

#include <memory>

#include <fmt/format.h>

#include "core/AtlasTools.h"
#include "core/form/UGuiForm.h"
#include "engine/anim/Tween.h"
#include "net/PlayerDataModel.h"

namespace reelpath {
namespace {

// Seconds.
constexpr float kFadeIn = 0.2f;
constexpr float kBarTime = 1;
constexpr float kLabelTime = 0.4f;
constexpr float kPulseTime = 0.4f;
constexpr float kDissolveTime = 0.6f;
constexpr float kRibbonsDelay = 0.2f;
// Covers one round of RiseLevels: the bar fills in 1 s, then the last burn-in takes 0.6 s and the
// badge's pulse 0.8 s. A wait under about 1.6 s would hide NextPic in the middle of the burn-in.
constexpr double kLevelUpWait = 2;
// The bar empties in 1 s, which leaves the new level's label about 0.4 s on screen before the next
// step.
constexpr double kLevelDownWait = 1.4;

constexpr float kRibbonsPerSecond = 25;
constexpr float kPulse = 1.5f;
// The portraits of this screen go up to this level.
constexpr int kTopPortraitLevel = 5;
// How full the bar is when the next level's portrait starts to burn in.
constexpr float kDissolveFrom = 0.8f;

using Slot = ChapterEndFavorAni::Slot;

// Leaves the image as it is when the table or the art has no such portrait.
void ShowPortrait(Image& image, const Slot& slot, int level) {
    const std::string name = ChapterEndPortrait(slot.dRCharacter->Id, level, slot.bHorizontal);
    if (name.empty()) return;
    if (SpritePtr sprite = AtlasTools::Instance().GetSprite(name)) image.SetSprite(std::move(sprite));
}

void SetBar(const Slot& slot, float value) {
    slot.slider->SetValue(value);
    // Read back from the slider, not taken from the argument, so a ratio of 1.2 shows as 1 in
    // both.
    slot.imgProgress->SetFillAmount(slot.slider->Value());
}

// The fill follows the slider, which keeps the value within 0 to 1.
Tween MoveBar(const Slot& slot, float from, float to, std::function<void()> onUpdate = {}) {
    // The callback owns copies, since the tween runs on after the caller has returned. SetBar
    // comes before onUpdate because burnIn reads the slider and must see the new value.
    return TweenValue(slot.slider->Object(), from, to, kBarTime, [slot, onUpdate](float value) {
        SetBar(slot, value);
        if (onUpdate) onUpdate();
    });
}

// Fully visible from the frame after the tween begins.
void ShowLevelLabel(const Slot& slot, int level) {
    slot.levelTxt->SetText(fmt::to_string(level));
    const Ref<CanvasGroup> group = slot.levelCG;
    TweenProgress(
        group->Object(), kLabelTime, [group] { group->SetAlpha(0); }, [group](float) { group->SetAlpha(1); });
}

void FadeIn(const Slot& slot) {
    slot.cg->SetAlpha(0);
    TweenAlpha(*slot.cg, 1, kFadeIn);
}

}  // namespace

// Leaves the favor group invisible until PlayFavorAni reaches the slot. The starting level is
// worked out just as in SetUpSlot, so both begin from the same portrait.
void ChapterEndFavorAni::SetStartingSlot(SceneObject& object, const DRCharacter& character, bool horizontal,
                                         const v1::CompleteChapterResp& data) {
    object.Show();
    const int initValue = FavorOf(data.init_favor(), character.Id, character.initialLove);
    const int level = PlayerDataModel::GetFavorLv(initValue);
    // Level 3 prepares portrait 4, while level 5 stays at 5.
    const int nextLevel = std::min(level + 1, kTopPortraitLevel);
    // A slot that served someone else last time must not keep their face.
    const auto showPortrait = [&](std::string_view path, int of) {
        const std::string name = ChapterEndPortrait(character.Id, of, horizontal);
        object.Find<Image>(path).SetSprite(name.empty() ? nullptr : AtlasTools::Instance().GetSprite(name));
    };
    showPortrait("Pic", level);
    showPortrait("NextPic", nextLevel);
    SceneObject& nextPic = object.Find("NextPic");
    nextPic.Hide();
    nextPic.Require<UIDissolve>().SetEffectFactor(1);
    auto& progress = object.Find<CanvasGroup>("Progress");
    progress.SetAlpha(0);
    progress.Object().Find("Progress").Rect().SetScale({1, 1, 1});
}

ChapterEndFavorAni::Slot ChapterEndFavorAni::SetUpSlot(SceneObject& object, const DRCharacter& character,
                                                       bool horizontal, const v1::CompleteChapterResp& data) {
    Slot slot;
    slot.dRCharacter = &character;
    slot.bHorizontal = horizontal;
    slot.picImg = object.Find<Image>("Pic");
    slot.NextPic = object.Find<Image>("NextPic");
    slot.uiDissolve = slot.NextPic->Object().Require<UIDissolve>();
    slot.cg = object.Find<CanvasGroup>("Progress");
    SceneObject& progress = slot.cg->Object();
    slot.FavorTrans = progress.Find("Progress");
    slot.slider = progress.Find<Slider>("Slider");
    slot.imgProgress = slot.FavorTrans->Find<Image>("Progress");
    slot.spriteAni = slot.FavorTrans->Find<UGUISpriteAnimation>("Progress/Ribbons");
    slot.levelTxt = slot.FavorTrans->Find<Label>("Level");
    slot.levelCG = slot.levelTxt->Object().Require<CanvasGroup>();

    slot.uiDissolve->SetEffectFactor(1);
    slot.cg->SetAlpha(0);
    slot.FavorTrans->Rect().SetScale({1, 1, 1});
    slot.slider->SetValue(0);
    UGUISpriteAnimation& ribbons = *slot.spriteAni;
    ribbons.SetSpriteFrames("Favorability/Ribbons");
    ribbons.FPS = kRibbonsPerSecond;
    ribbons.OnPlayEnd.Set([ribbons = slot.spriteAni] { ribbons->Object().Hide(); });
    ribbons.Object().Hide();
    slot.imgProgress->SetFillAmount(0);
    slot.levelTxt->SetText("");
    slot.levelCG->SetAlpha(0);

    slot.initValue = FavorOf(data.init_favor(), character.Id, character.initialLove);
    slot.initLv = PlayerDataModel::GetFavorLv(slot.initValue);
    // The reply carries the change, not the result: 40 before and a change of -15 give 25.
    slot.finalValue = slot.initValue + FavorOf(data.changed_favor(), character.Id, 0);
    slot.finalLv = PlayerDataModel::GetFavorLv(slot.finalValue);
    return slot;
}

Routine ChapterEndFavorAni::PlayFavorAni(Input input) {
    const FavorScale scale = FavorScale::FromTable();
    for (size_t i = 0; i < input.characters.size(); ++i) {
        // The index is checked before input.horizontal is read, which has room for just
        // kChapterEndSlots entries.
        if (i >= kChapterEndSlots || !input.chapterGroup) continue;
        SceneObject* object = input.chapterGroup->TryFind(fmt::format("Character_{}", i + 1));
        if (!object) continue;
        const Slot slot = SetUpSlot(*object, *input.characters[i], input.horizontal[i], input.data);
        const FavorPath path = ChooseFavorPath(slot.initValue, slot.initLv, slot.finalValue, slot.finalLv);
        if (path == FavorPath::Unchanged) {
            slot.cg->SetAlpha(1);
            slot.levelTxt->SetText(fmt::to_string(slot.finalLv));
            slot.levelCG->SetAlpha(1);
            SetBar(slot, 0);
            continue;
        }
        FadeIn(slot);
        if (path == FavorPath::RiseInLevel || path == FavorPath::RiseLevels) form_.PlayUISound(UISound::LevelUp);
        if (path == FavorPath::RiseLevels) {
            // Awaiting holds the next slot back. A change within one level is not awaited, so if
            // slot 1 has such a change and slot 2 rises two levels, both start together and slot 3
            // follows about 4 s later.
            co_await RiseLevels(slot, scale);
        } else if (path == FavorPath::FallLevels) {
            co_await FallLevels(slot, scale);
        } else {
            // Within one level the bar shows the favor against the next level's threshold.
            MoveBar(slot, scale.AbsoluteRatio(slot.initValue, slot.initLv),
                    scale.AbsoluteRatio(slot.finalValue, slot.initLv))
                .OnComplete([slot] { ShowLevelLabel(slot, slot.finalLv); });
        }
    }
}

// Fills the bar once per level gained, then moves it to the final favor. From level 2 to 4 there
// are two rounds: j = 0 fills towards level 3 from the present favor, j = 1 towards level 4 from
// empty.
Routine ChapterEndFavorAni::RiseLevels(Slot slot, FavorScale scale) {
    slot.diffLv = slot.finalLv - slot.initLv;
    for (slot.j = 0; slot.j < slot.diffLv; ++slot.j) {
        const int nextLv = slot.initLv + slot.j + 1;
        const float start = slot.j == 0 ? scale.AbsoluteRatio(slot.initValue, slot.initLv) : 0;
        slot.NextPic->Object().Show();
        ShowPortrait(*slot.NextPic, slot, nextLv);
        // Each update near the top starts the burn-in afresh, so that it runs its whole course once the bar is full
        // and only then leaves the new portrait underneath.
        const auto dissolve = std::make_shared<Tween>();
        // This function is copied into the tween's callback, so the running burn-in is held
        // through a shared pointer; each update can then kill the one started by the update
        // before.
        const auto burnIn = [slot, nextLv, dissolve] {
            if (slot.slider->Value() < kDissolveFrom) return;
            dissolve->Kill();
            const Ref<UIDissolve> effect = slot.uiDissolve;
            *dissolve = TweenValue(slot.NextPic->Object(), 1, 0, kDissolveTime, [effect](float factor) {
                            effect->SetEffectFactor(factor);
                        }).OnComplete([slot, nextLv] { ShowPortrait(*slot.picImg, slot, nextLv); });
        };
        MoveBar(slot, start, 1, burnIn).OnComplete([this, slot, nextLv] { LevelUp(slot, nextLv); });
        co_await Seconds(kLevelUpWait);

        // By now picImg carries the new portrait, so the overlay can go without a visible change
        // and be reset for the next round.
        slot.NextPic->Object().Hide();
        slot.uiDissolve->SetEffectFactor(1);
        if (nextLv == slot.finalLv) {
            // Nothing waits for this last movement, so the next slot begins while the bar is still
            // filling.
            MoveBar(slot, 0, scale.LevelRatio(slot.finalValue, slot.finalLv),
                    [slot] { ShowPortrait(*slot.picImg, slot, slot.finalLv); });
        } else {
            SetBar(slot, 0);
        }
    }
}

void ChapterEndFavorAni::LevelUp(const Slot& slot, int level) {
    SceneObject& badge = *slot.FavorTrans;
    Sequence(badge)
        .Append(TweenScale(badge, {kPulse, kPulse, 1}, kPulseTime))
        .Append(TweenScale(badge, {1, 1, 1}, kPulseTime));
    ShowLevelLabel(slot, level);
    // The handle lets Stop cancel the ribbons during their delay. One is enough, as level-ups come
    // about 2 s apart and the delay is 0.2 s.
    ribbonsRoutine = form_.StartRoutine(PlayRibbonsAni(slot.spriteAni, kRibbonsDelay));
}

// Empties the bar once per level lost, then lowers it from full to the final favor. From level 5
// to 2, the first fall ends on level 4, the loop's two rounds on 3 and 2, and the last movement
// stays within level 2.
Routine ChapterEndFavorAni::FallLevels(Slot slot, FavorScale scale) {
    slot.diffLv = slot.initLv - slot.finalLv;
    const auto dropTo = [slot](int level) {
        SetBar(slot, 1);
        ShowPortrait(*slot.picImg, slot, level);
        ShowLevelLabel(slot, level);
    };
    MoveBar(slot, scale.LevelRatio(slot.initValue, slot.initLv), 0).OnComplete([dropTo, slot] {
        dropTo(slot.initLv - 1);
    });
    co_await Seconds(kLevelDownWait);
    SetBar(slot, 1);
    slot.levelTxt->SetText("");
    slot.levelCG->SetAlpha(0);

    for (slot.j = 0; slot.j < slot.diffLv - 1; ++slot.j) {
        // The 2 counts the level lost before the loop and the one lost in this round: from level
        // 5, j = 0 gives 3.
        const int level = slot.initLv - slot.j - 2;
        MoveBar(slot, 1, 0).OnComplete([dropTo, level] { dropTo(level); });
        co_await Seconds(kLevelDownWait);
    }
    // The next slot does not wait for this one.
    MoveBar(slot, 1, scale.LevelRatio(slot.finalValue, slot.finalLv)).OnComplete([slot] {
        ShowPortrait(*slot.picImg, slot, slot.finalLv);
        ShowLevelLabel(slot, slot.finalLv);
    });
}

Routine ChapterEndFavorAni::PlayRibbonsAni(Ref<UGUISpriteAnimation> spAni, float delay) {
    if (!spAni) co_return;
    co_await Seconds(delay);
    spAni->Object().Show();
    spAni->Play(false);
}

}  // namespace reelpath
