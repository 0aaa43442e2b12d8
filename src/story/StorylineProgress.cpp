/*
 * Fills the progress bar from the chapter's row and the player's record, and sends the claims for
 * its reward marks. SetProgress draws the whole bar and binds each mark's button to ClaimReward,
 * which locks all buttons, sends the request through the claim function given at construction and
 * shows the result when the callback runs. A mark's place among its siblings is its number, and
 * the rules derive both its look and its gear from that number.
 */
#include "story/StorylineProgress.h"

#include <fmt/format.h>

#include "core/AtlasTools.h"
#include "core/DataTableExtension.h"
#include "core/form/UIExtension.h"
#include "core/text/LocalizationExtension.h"
#include "core/toolkit/UIUtility.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "net/PlayerDataModel.h"
#include "story/StorylineRules.h"

namespace reelpath {
namespace {

constexpr int kChapterNumberWord = 34;
// "{0}： {1}", the chapter's number and name, with each language's own colon.
constexpr int kHeadingWord = 1704;

void SetSprite(SceneObject& mark, std::string_view path, const std::string& sprite) {
    if (sprite.empty()) return;
    SpritePtr found = AtlasTools::Instance().GetSprite(sprite);
    if (found) mark.Find<Image>(path).SetSprite(std::move(found));
}

}  // namespace

// The marks' parent may be missing from the layout, which SetProgress and the claim's callback
// both check; the slider and labels are looked up as required parts.
StorylineProgress::StorylineProgress(UGuiForm& form, Claim claim)
    : form_(form),
      claim_(std::move(claim)),
      percentParent(form.Object().TryFind("Progress/Precent")),
      slider(form.Object().Find<Slider>("Progress/Slider")),
      percentText(form.Object().Find<Label>("Progress/Slider/Handle Slide Area/Handle/Precent/Value")),
      chapterNameText(form.Object().Find<Label>("Progress/Name")) {}

void StorylineProgress::SetProgress(int chapterId) {
    const DRChapter* chapter = FindRow<DRChapter>(chapterId);
    // A chapter without a row gets an empty name, and its marks keep the sprites of the layout.
    const std::string name = chapter ? LocalizationExtension::LoadLanguage(chapter->chaptername) : std::string();
    chapterNameText->SetText(LocalizationExtension::FormatWord(
        kHeadingWord, LocalizationExtension::FormatWord(kChapterNumberWord, UIUtility::GetNumberLanguage(chapterId)),
        name));

    const PlayerDataModel& model = PlayerDataModel::Instance();
    const v1::UnlockChapter* record = model.GetChapterData(chapterId);
    // No record counts as 0 percent. A rate of 45 gives the text "45%" and a slider value of 0.45.
    const int rate = record ? record->completed_rate() : 0;
    percentText->SetText(fmt::format("{}%", rate));
    slider->SetValue(static_cast<float>(rate) / 100);

    std::set<int> claimed;
    for (const v1::ChapterRewardGear gear : model.GetChapterRewardGear(chapterId)) claimed.insert(gear);

    if (!percentParent) return;
    const std::vector<SceneObject*> marks = percentParent->Children();
    for (int i = 0; i < static_cast<int>(marks.size()); ++i) {
        SceneObject& mark = *marks[i];
        if (chapter) {
            SetSprite(mark, "Finished", chapter->progress_done);
            SetSprite(mark, "Undone", chapter->progress_undone);
            SetSprite(mark, "Reward", chapter->progress_reward);
        }
        Button& button = mark.Find<Button>("Reward");
        button.onClick.Set([this, chapterId, i] { ClaimReward(chapterId, i); });
        // On later calls the first button kept for a mark stays, while the click above is bound
        // again so that it carries the current chapter.
        dicChapterRewardBtn.try_emplace(i, button);

        const RewardMarkLook look = RewardMarkLookOf(i, record != nullptr, rate, claimed);
        mark.Find("Finished").SetActive(look.finished);
        mark.Find("Undone").SetActive(look.undone);
        mark.Find("Reward").SetActive(look.reward);
    }
    // Drawing the bar also lifts the lock that a claim has set.
    EnableRewardButtons(true);
}

void StorylineProgress::EnableRewardButtons(bool enabled) {
    for (const auto& [mark, button] : dicChapterRewardBtn) {
        if (button) button->SetEnabled(enabled);
    }
}

void StorylineProgress::ClaimReward(int chapterId, int mark) {
    // The lock comes before the request is sent, so a second click on any mark cannot send another
    // claim meanwhile.
    EnableRewardButtons(false);
    form_.PlayUISound(UISound::Click);
    // The server is sent the gear, not the mark: mark 2, at 50 percent, is gear 1.
    const int gear = RewardMarkGear(mark);
    v1::GetChapterRewardReq request;
    request.set_chapter_id(chapterId);
    request.set_reward_gear(static_cast<v1::ChapterRewardGear>(gear));
    claim_(std::move(request), [this, chapterId, mark, gear](int roses) {
        // The mark is looked up afresh, as the marks may have changed while the request was under
        // way.
        if (percentParent && mark < static_cast<int>(percentParent->ChildCount())) {
            SceneObject& shown = percentParent->Child(mark);
            shown.Find("Finished").Show();
            shown.Find("Undone").Hide();
            shown.Find("Reward").Hide();
        }
        UIExtension::OpenUIForm(UIFormId::RewardGetForm, roses);
        // The model notes the gear as claimed, so the next SetProgress draws this mark as finished
        // without asking the server.
        PlayerDataModel::Instance().UpdateChapterRewardGear(chapterId, static_cast<v1::ChapterRewardGear>(gear));
        EnableRewardButtons(true);
    });
}

}  // namespace reelpath
