#include "play/StoryRouter.h"

#include "core/DataTableExtension.h"
#include "net/PlayerDataModel.h"
#include "play/PlayForm.h"

namespace reelpath {
namespace {

constexpr int kChatOverPausedClip = 1;

const DRDrama* FindDrama(int id) {
    return id > 0 ? FindRow<DRDrama>(id) : nullptr;
}

std::optional<v1::StoryStatus> StatusOf(const DRDrama& drama) {
    const v1::Story* node = PlayerDataModel::Instance().GetStoryNodeData(drama.storyId);
    return node ? std::optional(node->status()) : std::nullopt;
}

bool EndsCombination(const DRDrama& drama, const DRStory& story) {
    const std::vector<int> dramas = CombinationDramas(story);
    return dramas.size() >= 2 && dramas[1] == drama.Id;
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
    const DRDrama& drama = Drama();
    if (IsChapterEndDrama(drama)) return HasOptions(drama) ? SetTaskNext() : ReqCompleteChapterEnd();

    const DRStory* story = FindRow<DRStory>(drama.storyId);
    if (!story || EndsCombination(drama, *story)) return Stop();
    story->combination == CombinationEnum::NonCombination ? SetNonCombinationNext() : SetTaskNext();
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
    if (!bClickOpt && !form_.Options().IsShown()) form_.OnSetOpt();
    if (drama.taskVideoId.empty()) return;
    bPlayingDirectOptTask = true;
    PlayVideo(drama.storyId, drama.taskVideoId, true);
}

void StoryRouter::SetEmptySceneOptNext() {
    const DRDrama& drama = Drama();
    bEmptySceneOptVideoOver = true;
    form_.OnSetOpt();
    if (!drama.taskVideoId.empty()) PlayVideo(drama.storyId, drama.taskVideoId, true);
}

void StoryRouter::SetChatVideoNext() {
    bChatVideoOver = true;
    Drama().backgroundType == kChatOverPausedClip ? SetChatEndNext() : Stop();
}

void StoryRouter::SetChatEndNext() {
    PassToNextDrama(Entries::ChatEnd, [this] {
        PlayerDataModel::Instance().UpdateHistoryMsg(play.reqMsgIds);
        PlayerDataModel::Instance().ClearSendMsgIds();
    });
}

void StoryRouter::PassToNextDrama(const EntryRule& rule, Step onPassed) {
    const int next = Drama().passNextId;
    if (next <= 0) {
        const DRStory* story = FindRow<DRStory>(Drama().storyId);
        return story && story->endingID > 0 ? ReqPassStory([](int) {}) : Stop();
    }
    if (!FindDrama(next)) return Stop();
    ReqPassStory([=, this](int) {
        if (onPassed) onPassed();
        EnterIfPassed(next, rule);
    });
}

void StoryRouter::SetQTETaskNext() {
    ReqPassStory([this](int) {
        if (StatusOf(Drama()) == v1::FAIL) return EnterTarget(Drama().failNextId, Entries::Prompts);
        EnterIfPassed(Drama().passNextId, Entries::Prompts);
    });
}

void StoryRouter::OnCluesEnd(std::function<void()> onPassed) {
    switch (GetCombinationType(&Drama()).value_or(CombinationEnum(-1))) {
        case CombinationEnum::NonCombination: return SwitchToCollectNext(std::move(onPassed));
        default: return Stop();
    }
}

void StoryRouter::SwitchToCollectNext(std::function<void()> onPassed) {
    ReqPassStory([this, onPassed](int) {
        onPassed();
        EnterIfPassed(Drama().passNextId, Entries::Clues);
    });
}

void StoryRouter::OnOptionChosen(int index) {
    bClickOpt = true;
    if (!IsChapterEndDrama(Drama())) return SetOptNextEvt(index);
    ReqOptCompleteChapter(index, [this, index] {
        form_.Reset();
        scores.ResetMixComData();
        SetChapterEndOptNext(index);
    });
}

void StoryRouter::SetOptNextEvt(int index) {
    play.optIdx = index;
    GetCombinationType(&Drama()) == CombinationEnum::NonCombination ? SetOptNext(index) : Stop();
}

void StoryRouter::SetOptNext(int index) {
    bPlayingDirectOptTask = false;
    const int next = Drama().next[index];
    if (!FindDrama(next)) return Stop();
    ReqPassStory([this, next](int) { EnterIfPassed(next, Entries::Option); });
}

void StoryRouter::SetChapterEndOptNext(int index) {
    EnterTarget(Drama().next[index], Entries::Option);
}

void StoryRouter::EnterIfPassed(int dramaId, const EntryRule& rule) {
    StatusOf(Drama()) == v1::PASS ? EnterTarget(dramaId, rule) : Stop();
}

void StoryRouter::EnterTarget(int dramaId, const EntryRule& rule) {
    Enter(StoryEntry::OfTarget(FindDrama(dramaId), rule, Drama().storyId), rule);
}

}  // namespace reelpath
