/*
 * Picks what follows when a clip, an option, a chat or a clue hunt ends, and hands combination and
 * mixed stories on to their own methods. Control comes in through the public handlers, branches on
 * the combination kind and then on the task, and in plain stories mostly runs through
 * ReqPassStory. Its callback checks the resulting status in the player model before EnterTarget
 * resolves the next drama and enters it. A way on that can't be found ends in Stop.
 */
#include "play/StoryRouter.h"

#include "core/DataTableExtension.h"
#include "net/PlayerDataModel.h"
#include "play/HandOffRules.h"
#include "play/PlayForm.h"

namespace reelpath {
namespace {

const DRDrama* FindDrama(int id) {
    return id > 0 ? FindRow<DRDrama>(id) : nullptr;
}

// None when the model holds no node for the story; that equals no status, so EnterIfPassed then
// stops.
std::optional<v1::StoryStatus> StatusOf(const DRDrama& drama) {
    const v1::Story* node = PlayerDataModel::Instance().GetStoryNodeData(drama.storyId);
    return node ? std::optional(node->status()) : std::nullopt;
}

}  // namespace

const DRDrama& StoryRouter::Drama() const {
    if (!form_.Drama()) throw Error("the play screen has no drama");
    return *form_.Drama();
}

void StoryRouter::Reset() {
    bPlayingDirectOptTask = bDirectOptVideoOver = bEmptySceneOptVideoOver = false;
    play.opt_clue_ids.clear();
    play.qteComIds.clear();
}

void StoryRouter::Stop() {
    stopped_ = true;
    form_.Controls().KeepReturnShown();
}

void StoryRouter::OnClipEnd() {
    // Tested before the combination kind, so a chapter's last drama goes the same way in every
    // kind of story. With options, the chapter is completed only once OnOptionChosen has the
    // answer.
    const DRDrama& drama = Drama();
    if (IsChapterEndDrama(drama)) return HasOptions(drama) ? SetTaskNext() : ReqCompleteChapterEnd();

    // The -1 stands for no known kind: it matches no case and falls through to Stop.
    switch (GetCombinationType(&drama).value_or(CombinationEnum(-1))) {
        case CombinationEnum::NonCombination: return SetNonCombinationNext();
        case CombinationEnum::Combination: return SetCombinationNext();
        case CombinationEnum::MixCombination: return SetMixCombinationNext();
    }
    Stop();
}

void StoryRouter::SetNonCombinationNext() {
    switch (Drama().task) {
        case TaskEnum::PurePlayback: return PassToNextDrama(Entries::PurePlayback);
        case TaskEnum::QTE: return SetQTETaskNext();
        default: return SetTaskNext();
    }
}

// The tasks that go on alike in every kind of story.
void StoryRouter::SetTaskNext() {
    switch (Drama().task) {
        case TaskEnum::DirectOpt: return SetDirectOptNext();
        case TaskEnum::EmptySceneOpt: return SetEmptySceneOptNext();
        case TaskEnum::CollectClues: return form_.Clues().SetCollectPlayNext(Drama());
        case TaskEnum::SingleChat:
        case TaskEnum::MultiChat:
        case TaskEnum::SpecialChat: return SetChatVideoNext();
        default: return Stop();
    }
}

void StoryRouter::SetDirectOptNext() {
    const DRDrama& drama = Drama();
    bDirectOptVideoOver = true;
    // The options may be up, or even answered, before the clip runs out; they are not set a second
    // time then.
    if (!bClickOpt && !form_.Options().IsShown()) form_.OnSetOpt();
    if (drama.taskVideoId.empty()) return;
    // Set before the loop is asked for, so that IsPastDirectOpt already holds while it starts.
    bPlayingDirectOptTask = true;
    PlayVideo(drama.storyId, drama.taskVideoId, true);
}

void StoryRouter::SetEmptySceneOptNext() {
    const DRDrama& drama = Drama();
    bEmptySceneOptVideoOver = true;
    form_.OnSetOpt();
    if (!drama.taskVideoId.empty()) PlayVideo(drama.storyId, drama.taskVideoId, true);
}

// The chat over the paused clip has ended by now; any other waits for the chat's end, over the loop or the last
// picture.
void StoryRouter::SetChatVideoNext() {
    bChatVideoOver = true;
    if (Drama().backgroundType == ChatBackground::PausedClip) return SetChatEndNext();
    if (Drama().backgroundType == ChatBackground::Loop) form_.HandOff().PlayChatTaskVideo();
}

void StoryRouter::SetChatEndNext() {
    PassToNextDrama(Entries::ChatEnd, [this] {
        PlayerDataModel::Instance().UpdateHistoryMsg(play.reqMsgIds);
        PlayerDataModel::Instance().ClearSendMsgIds();
    });
}

// An id of 0 or less means no next drama, and a positive one without a row stops before anything
// is sent. The callback copies the id, the rule and `onPassed`, as the reply may come after this
// call has returned. `onPassed` runs before the next drama is entered, while `play` still belongs
// to the old one.
void StoryRouter::PassToNextDrama(const EntryRule& rule, Step onPassed) {
    const int next = Drama().passNextId;
    if (next <= 0) return PassForEnding();
    if (!FindDrama(next)) return Stop();
    ReqPassStory([=, this](int) {
        if (onPassed) onPassed();
        EnterIfPassed(next, rule);
    });
}

void StoryRouter::SetQTETaskNext() {
    ReqPassStory([this](int) {
        // A failed run is sent through the same request, and the status afterwards tells the two
        // apart. FAIL has its own next drama and skips the PASS test, which would stop it.
        if (StatusOf(Drama()) == v1::FAIL) return EnterTarget(Drama().failNextId, Entries::Prompts);
        EnterIfPassed(Drama().passNextId, Entries::Prompts);
    });
}

void StoryRouter::PassForEnding() {
    const DRStory* story = FindRow<DRStory>(Drama().storyId);
    story && story->endingID > 0 ? ReqPassStory([](int) {}) : Stop();
}

void StoryRouter::OnClueHuntEnd(std::function<void()> enableEnd) {
    switch (GetCombinationType(&Drama()).value_or(CombinationEnum(-1))) {
        case CombinationEnum::NonCombination: return SwitchToCollectNext(std::move(enableEnd));
        case CombinationEnum::Combination: return SwitchToComCollectNext(std::move(enableEnd));
        case CombinationEnum::MixCombination: return SwitchToMixComCollectNext(std::move(enableEnd));
    }
    Stop();
}

void StoryRouter::SwitchToCollectNext(std::function<void()> onPassed) {
    ReqPassStory([this, onPassed](int) {
        // Runs before the status test, so the end button comes back even if the routing then
        // stops.
        onPassed();
        EnterIfPassed(Drama().passNextId, Entries::Clues);
    });
}

void StoryRouter::OnOptionChosen(int index) {
    // Set before any request goes out: if the clip ends while the reply is pending,
    // SetDirectOptNext sees it and doesn't bring the options up again.
    bClickOpt = true;
    if (!IsChapterEndDrama(Drama())) return SetOptNextEvt(index);
    ReqOptCompleteChapter(index, [this, index] {
        // The old chapter's records and count are cleared before the next entry does its own
        // counting. The last call reads Drama() again, so the form's reset has to leave the drama
        // in place.
        form_.Reset();
        ResetComData();
        scores.ResetMixComData();
        SetChapterEndOptNext(index);
    });
}

void StoryRouter::SetOptNextEvt(int index) {
    play.optIdx = index;
    switch (GetCombinationType(&Drama()).value_or(CombinationEnum(-1))) {
        case CombinationEnum::NonCombination: return SetOptNext(index, Entries::Option);
        case CombinationEnum::Combination: return SetComOptNext(index);
        // Inside a mixed run the option's drama is entered itself, also when it lies in a combination story.
        case CombinationEnum::MixCombination: return SetOptNext(index, Entries::MixedOption);
    }
    Stop();
}

void StoryRouter::SetOptNext(int index, const EntryRule& rule) {
    bPlayingDirectOptTask = false;
    // The index must name an entry of `next`; it is used as it comes.
    const int next = Drama().next[index];
    if (!FindDrama(next)) return Stop();
    ReqPassStory([this, next, rule](int) { EnterIfPassed(next, rule); });
}

void StoryRouter::SetChapterEndOptNext(int index) {
    // No status test here, since this runs from the chapter's completion and not from a passed
    // story.
    EnterTarget(Drama().next[index], Entries::Option);
}

void StoryRouter::EnterIfPassed(int dramaId, const EntryRule& rule) {
    StatusOf(Drama()) == v1::PASS ? EnterTarget(dramaId, rule) : Stop();
}

void StoryRouter::EnterTarget(int dramaId, const EntryRule& rule) {
    // An id with no row gives a null target and so an empty entry, which Enter has to accept. The
    // story passed along is the one being left, which the same-story stop compares with.
    Enter(StoryEntry::OfTarget(FindDrama(dramaId), rule, Drama().storyId), rule);
}

}  // namespace reelpath
