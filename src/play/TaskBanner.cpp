/*
 * Runs the task banner from a per-frame trigger, and the CS target and tips from the drama's rows.
 * RunTrigger shows a banner at most once until bDisplayedTask is cleared; SetTask then fills its
 * lines, fades it in and starts the wait that ends in the fade out. The fades share one canvas
 * group, so a new banner or a hide first kills running tweens and stops the pending wait. The CS
 * side keeps no count of its own: callers pass it in, and the row decides whether anything shows.
 */
#include "play/TaskBanner.h"

#include "core/AtlasTools.h"
#include "core/DataTableExtension.h"
#include "core/effects/FontShake.h"
#include "core/sound/SoundExtension.h"
#include "core/text/LocalizationExtension.h"
#include "core/text/LocalizationId.h"
#include "engine/anim/Tween.h"
#include "engine/ui/AutoLayout.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/LocalizationComponent.h"
#include "play/PlayRules.h"
#include "play/RewardRules.h"

namespace reelpath {
namespace {

// Seconds.
constexpr float kFade = 1;

// The mixed row of a CS story; null for any other drama.
const DRMixedCombination* CSRow(const DRDrama* drama) {
    const DRStory* story = drama ? FindRow<DRStory>(drama->storyId) : nullptr;
    if (!story || story->combination != CombinationEnum::MixCombination) return nullptr;
    const DRMixedCombination* row = FindRow<DRMixedCombination>(story->relativeId);
    return row && row->Type == MixComType::CS ? row : nullptr;
}

// An empty name clears the picture. The native size is applied only when a sprite is there to take
// it from.
void SetPicture(Image& image, std::string_view sprite) {
    image.SetSprite(sprite.empty() ? nullptr : AtlasTools::Instance().GetSprite(sprite));
    if (image.GetSprite()) image.SetNativeSize();
}

}  // namespace

// The images and labels of the CS area are found through csTarget and csTips, so those two must
// stay declared before them in the class.
TaskBanner::TaskBanner(Component& form)
    : form_(form),
      taskObj(form.Object().Find("Overlays/Task")),
      TaskVLG(form.Object().Find("Overlays/Task/Lines")),
      TaskText(form.Object().Find("Overlays/Task/Lines/Line")),
      csObj(form.Object().Find("Overlays/CS")),
      csTarget(form.Object().Find("Overlays/CS/Target")),
      csTips(form.Object().Find("Overlays/CS/Tips")),
      CSSlider(csTarget->Find<Image>("Slider/Fill")),
      CSTarget(csTarget->Find<Label>("Target")),
      CSTargetDesc(csTarget->Find<Image>("Desc")),
      CSTipsBottomBg(csTips->Find<Image>("Bg")),
      CSTipsBg(csTips->Find<Image>("Tips")),
      CSTipsText(csTips->Find<Label>("Tips/Desc")) {
    // This line is the template that FillTaskLines copies, so it stays hidden and is never shown
    // itself.
    TaskText->Hide();
    Reset();
}

// ---- The task banner ----

void TaskBanner::RunTrigger(const DRDrama& drama, int second, bool afterClipLoopRuns) {
    // With elementicon 5, seconds 0 to 4 return here. If second 5 is skipped and the first call
    // comes at 6, the banner still shows, because IsShowTask does not look at the second.
    if (bDisplayedTask || second < drama.elementicon) return;
    const bool due = IsShowTask(&drama, afterClipLoopRuns);
    if (due) SetTask(drama);
    // Not yet due in its own second, it may still come later in that second; once past it, never.
    bDisplayedTask = due || second > drama.elementicon;
}

bool TaskBanner::IsShowTask(const DRDrama* drama, bool afterClipLoopRuns) {
    if (!drama || drama->elementicon <= 0 || LocalizationExtension::LoadLanguage(drama->taskName).empty()) return false;
    return !afterClipLoopRuns;
}

void TaskBanner::SetTask(const DRDrama& drama) {
    SoundExtension::PlayUISound(UISound::TaskBanner);
    // The fade of an earlier banner must not take this one with it.
    KillTweens(*taskObj);
    taskObj->Show();
    CanvasGroup& group = taskObj->Require<CanvasGroup>();
    group.SetAlpha(0);
    TweenAlpha(group, 1, kFade);
    FillTaskLines(drama);
    // The wait starts together with the fade in. With a hideTaskTime of 3 and fades of 1 second,
    // the banner is full from second 1 to 3 and gone at about 4.
    SetTaskHide();
}

void TaskBanner::Relabel(const DRDrama& drama) {
    // Only the lines are rebuilt; the fade and the wait under way are left alone.
    if (taskObj->IsActive()) FillTaskLines(drama);
}

void TaskBanner::FillTaskLines(const DRDrama& drama) {
    TaskText->Hide();
    for (SceneObject* line : TaskVLG->Children()) {
        // The template is a child of the same parent and must survive, as each piece below is
        // copied from it.
        if (line != &*TaskText) line->Destroy();
    }
    const std::vector<std::string> pieces = TaskLines(LocalizationExtension::LoadLanguage(drama.taskName));
    for (size_t i = 0; i < pieces.size(); ++i) {
        const std::string& piece = pieces[i];
        SceneObject& line = TaskText->CopyUnder(*TaskVLG);
        line.SetName(fmt::format("Line{}", i));
        line.Show();
        Label& label = line.Require<Label>();
        label.SetText(piece);
        // The line is laid out with its new text before the shake takes the label over.
        AutoLayout::Rebuild(line);
        if (auto* shake = line.Get<FontShake>()) {
            shake->SetText(label);
            shake->Play();
        }
    }
    // The icon is placed from the size of the lines, so their layout has to be rebuilt first.
    // Lines at x 40 with a width of 300 put the icon at x 340; its height is unchanged.
    AutoLayout::Rebuild(*TaskVLG);
    SceneObject& icon = taskObj->Find("Icon");
    const RectTransform& lines = TaskVLG->Rect();
    icon.Rect().SetAnchoredPosition({lines.AnchoredPosition().x + lines.Size().x, icon.Rect().AnchoredPosition().y});
}

void TaskBanner::SetTaskHide() {
    // Stops the wait of an earlier banner, which would otherwise fade this one out too soon.
    hideTask_.Stop();
    hideTask_ = form_.StartRoutine(DelayHideTask());
}

Routine TaskBanner::DelayHideTask() {
    co_await Seconds(hideTaskTime);
    HideTaskDisplay();
}

void TaskBanner::HideTaskDisplay() {
    CanvasGroup& group = taskObj->Require<CanvasGroup>();
    group.SetAlpha(1);
    // The shakes run on during the fade and stop only when it is complete; the hidden template is
    // skipped.
    TweenAlpha(group, 0, kFade).OnComplete([this] {
        taskObj->Hide();
        for (SceneObject* line : TaskVLG->Children()) {
            if (auto* shake = line->IsActive() ? line->Get<FontShake>() : nullptr) shake->Stop();
        }
    });
}

// ---- The CS target ----

void TaskBanner::ShowCSTarget(const DRDrama* drama, int CSComNum) {
    // A null drama or a missing row leaves the area as it is. Only a row of another type, or a
    // story that is not mixed, hides it.
    if (!drama) return;
    if (GetCombinationType(drama) != CombinationEnum::MixCombination) return csObj->Hide();
    const DRStory* story = FindRow<DRStory>(drama->storyId);
    const DRMixedCombination* row = story ? FindRow<DRMixedCombination>(story->relativeId) : nullptr;
    if (!row) return;
    if (row->Type != MixComType::CS) {
        csObj->Hide();
        csTarget->Hide();
        return;
    }
    csObj->Show();
    csTarget->Show();
    SetPicture(*CSTargetDesc, CSTargetTitle(GameManager::Localization().GetLanguage()));
    SetCSTarget(*row, CSComNum);
}

void TaskBanner::RefreshCSQteFinishNum(const DRDrama* drama, int CSComNum) {
    if (const DRMixedCombination* row = CSRow(drama)) SetCSTarget(*row, CSComNum);
}

void TaskBanner::SetCSTarget(const DRMixedCombination& row, int CSComNum) {
    CSTarget->SetText(CSTargetText(LocalizationExtension::LoadLanguage(row.name), CSComNum, row.targetValue));
    CSSlider->SetFillAmount(CSFill(CSComNum, row.targetValue));
}

void TaskBanner::ShowCSTips(const DRDrama& drama, double t) {
    const DRCSTips* tip = drama.csTipsId > 0 && CSRow(&drama) ? FindRow<DRCSTips>(drama.csTipsId) : nullptr;
    if (!tip) return;
    if (!IsCSTipShown(tip->time, tip->duration, t)) return csTips->Hide();
    // This is called every frame, so the text and pictures are set only when the tips appear, not
    // while they stay up.
    if (csTips->IsActive()) return;
    csTips->Show();
    CSTipsText->SetText(LocalizationExtension::LoadLanguage(tip->desc));
    // The label's localization component gets the same text id, so that it does not keep that of
    // an earlier tip.
    if (auto* localization = CSTipsText->Object().Get<LocalizationId>()) localization->SetLocalizationId(tip->desc);
    SetPicture(*CSTipsBg, tip->bg);
    CSTipsBottomBg->Object().SetActive(!tip->bottomBg.empty());
    if (!tip->bottomBg.empty()) SetPicture(*CSTipsBottomBg, tip->bottomBg);
}

void TaskBanner::HideTask() {
    hideTask_.Stop();
    // The tweens are killed before alpha is set, or a running fade could change it again, and its
    // completion could hide a later banner.
    KillTweens(*taskObj);
    taskObj->Require<CanvasGroup>().SetAlpha(1);
    taskObj->Hide();
}

// bDisplayedTask is not touched here. Whoever moves on to another drama has to clear it for that
// drama's banner to come.
void TaskBanner::Reset() {
    HideTask();
    csObj->Hide();
    csTarget->Hide();
    csTips->Hide();
}

}  // namespace reelpath
