// The router in combination and mixed stories.
#include <google/protobuf/util/message_differencer.h>

#include "core/DataTableExtension.h"
#include "net/PlayerDataModel.h"
#include "net/WebReqMgr.h"
#include "play/PlayForm.h"
#include "play/StoryReports.h"
#include "play/StoryRouter.h"

namespace reelpath {
namespace {

PlayerDataModel& Model() {
    return PlayerDataModel::Instance();
}

const DRDrama* FindDrama(int id) {
    return id > 0 ? FindRow<DRDrama>(id) : nullptr;
}

// The end drama of the story's combination or mixed row, or none when the row is missing.
std::optional<int> EndDrama(const DRStory& story) {
    // Every kind other than Combination is looked up as a mixed row, so call this only for stories
    // of these two kinds.
    const bool hasRow = story.combination == CombinationEnum::Combination
                            ? FindRow<DRCombination>(story.relativeId) != nullptr
                            : FindRow<DRMixedCombination>(story.relativeId) != nullptr;
    if (!hasRow) return std::nullopt;
    const std::vector<int> dramas = CombinationDramas(story);
    // The second entry is the end drama: {101, 140} gives 140. A shorter list gives 0, which
    // differs from none: the callers stop on none, but with 0 they go on and treat a drama with a
    // positive id as an ordinary one.
    return dramas.size() >= 2 ? dramas[1] : 0;
}

v1::PassDrama RecordOf(const DRDrama& drama) {
    v1::PassDrama record;
    record.set_drama_id(drama.Id);
    return record;
}

// A combined pass carries no chat messages: a chat drama passes its story by itself.
v1::PassDrama CombinationRecord(const DRDrama& drama, const DramaPlay& play) {
    // A play that yields no record falls back to one with the drama id alone, so the drama is
    // still counted in the combined pass.
    v1::PassDrama record = PlayRecord(drama, play).value_or(RecordOf(drama));
    record.clear_app_messages();
    return record;
}

// Where a story's evaluation leads from its end drama; none when the reply brought no evaluation.
std::optional<int> EvaluatedNext(const DRDrama& end) {
    const v1::Reward* reward = Model().GetStoryReward(end.storyId);
    if (!reward || !reward->has_combine()) return std::nullopt;
    // Any evaluation other than REACHED takes the failNextId branch.
    return reward->combine().evaluate() == v1::REACHED ? end.passNextId : end.failNextId;
}

std::optional<MixComType> MixTypeOf(const DRDrama& drama) {
    const DRStory* story = FindRow<DRStory>(drama.storyId);
    const DRMixedCombination* row = story ? FindRow<DRMixedCombination>(story->relativeId) : nullptr;
    return row ? std::optional(row->Type) : std::nullopt;
}

}  // namespace

// Whole messages are compared, not just drama ids. Drama 7 with option 0 added twice is kept once,
// while drama 7 with option 1 becomes a second record.
void StoryRouter::AddComRecord(const v1::PassDrama& record) {
    using google::protobuf::util::MessageDifferencer;
    const auto same = [&](const v1::PassDrama& kept) { return MessageDifferencer::Equals(kept, record); };
    if (std::ranges::none_of(comPassDrama, same)) comPassDrama.push_back(record);
}

// Goes to the next drama without a server request, unlike Enter. That is why the combination
// methods collect a record of each drama they leave, to be sent together by ReqComPass.
void StoryRouter::PlayInPlace(const DRDrama& next) {
    bClickOpt = stopped_ = false;
    form_.SetDrama(next);
    PlayVideo(next.storyId, next.videoId);
}

// ---- Combination stories ----

void StoryRouter::SetCombinationNext() {
    const DRDrama& drama = Drama();
    const std::optional<int> end = EndDrama(*FindRow<DRStory>(drama.storyId));
    if (!end) return Stop();
    // The end drama passes the story as its clip ends; the play that would follow its clip does not happen.
    if (drama.Id == *end) {
        // The end drama's record must be in the list before ReqComPass copies the list into its
        // request, or the pass would lack it.
        AddComRecord(CombinationRecord(drama, play));
        return ReqComPass(drama.storyId, [this](int) { SetComEndNext(); });
    }
    switch (drama.task) {
        case TaskEnum::PurePlayback: return SetCombPurePlaybackNext();
        case TaskEnum::QTE: return SetComQTETaskNext();
        default: return SetTaskNext();
    }
}

void StoryRouter::SetCombPurePlaybackNext() {
    const DRDrama& ended = Drama();
    // With no next drama set there is nothing to play in place, so the story is passed for its
    // ending instead.
    if (ended.passNextId <= 0) return PassForEnding();
    form_.Reset();
    const DRDrama* next = FindDrama(ended.passNextId);
    // Checked before the record is added, so a drama that cannot be followed leaves no record
    // behind.
    if (!next || next->videoId.empty()) return Stop();
    AddComRecord(RecordOf(ended));
    PlayInPlace(*next);
}

void StoryRouter::SetComQTETaskNext() {
    const DRDrama& ended = Drama();
    // The prompt result here and the play record below are both taken before form_.Reset(), so
    // that the reset cannot change what is judged or sent.
    const bool reached = form_.Prompts().IsReached();
    const DRDrama* next = FindDrama(reached ? ended.passNextId : ended.failNextId);
    if (!next) return Stop();
    const v1::PassDrama record = CombinationRecord(ended, play);
    form_.Reset();
    if (next->videoId.empty()) return Stop();
    AddComRecord(record);
    PlayInPlace(*next);
}

void StoryRouter::SwitchToComCollectNext(std::function<void()> enableEnd) {
    const DRDrama& ended = Drama();
    if (ended.passNextId <= 0) return PassForEnding();
    const v1::PassDrama record = CombinationRecord(ended, play);
    form_.Reset();
    const DRDrama* next = FindDrama(ended.passNextId);
    if (!next) return Stop();
    if (!next->videoId.empty()) {
        AddComRecord(record);
        PlayInPlace(*next);
    } else {
        Stop();
    }
    // Runs whether the next drama plays or its missing video stops the router, but not after the
    // earlier returns for a missing target or a missing row.
    enableEnd();
}

void StoryRouter::SetComOptNext(int index) {
    const DRDrama& chosenIn = Drama();
    if (chosenIn.task == TaskEnum::DirectOpt) bPlayingDirectOptTask = false;
    const DRDrama* next = FindDrama(chosenIn.next[index]);
    if (!next) return Stop();
    v1::PassDrama record = RecordOf(chosenIn);
    record.set_opt_id(index);
    form_.Reset();
    if (next->videoId.empty()) return Stop();
    AddComRecord(record);
    PlayInPlace(*next);
    const DRStory* story = FindRow<DRStory>(next->storyId);
    // No server reply supplies a count on this path, so the scores of a combination story are
    // entered here with a count of 0.
    if (story && story->combination == CombinationEnum::Combination) {
        scores.Enter({story, next}, Entries::CombinationOption, EnterType::Continue, 0);
    }
}

void StoryRouter::ReqComPass(int storyId, std::function<void(int)> callback) {
    v1::PassStoryReq request;
    request.set_story_id(storyId);
    // The records are copied and the list is kept while the request is under way; goOn clears it
    // once the reply has come, before the callback moves on to another story.
    for (const v1::PassDrama& record : comPassDrama) *request.add_item() = record;
    const auto goOn = WhileOpen([this, callback](int nextStoryId) {
        form_.Reset();
        ResetComData();
        callback(nextStoryId);
    });
    const auto onReply = [storyId, goOn](int nextStoryId) {
        StoryReports::ReportEndStory(storyId);
        goOn(nextStoryId);
    };
    if (WebReqMgr* client = WebReqMgr::Instance()) client->ReqPassStory(std::move(request), onReply, StopOnFailure());
}

// Call this only after the pass has been answered, because the branch is chosen from the
// evaluation in the story's reward.
void StoryRouter::SetComEndNext() {
    const std::optional<int> next = EvaluatedNext(Drama());
    if (!next) return Stop();
    EnterTarget(*next, Entries::CombinationEnd);
}

// ---- Mixed stories ----

void StoryRouter::SetMixCombinationNext() {
    // Here the dramas pass their stories one by one through the server, so no records are
    // collected as they are in a combination story.
    const DRDrama& drama = Drama();
    const std::optional<int> end = EndDrama(*FindRow<DRStory>(drama.storyId));
    if (!end) return Stop();
    if (drama.Id == *end) return ReqPassStory([this](int) { SetMixComEndNext(); });
    switch (drama.task) {
        case TaskEnum::PurePlayback: return PassToNextDrama(Entries::Mixed);
        case TaskEnum::QTE: return SetMixComQTETaskNext();
        default: return SetTaskNext();
    }
}

void StoryRouter::SetMixComEndNext() {
    // The mixed count ends with its end drama, so it is cleared before the target is entered, and
    // also when there is no target and the router stops.
    scores.ResetMixComData();
    const std::optional<int> next = EvaluatedNext(Drama());
    const std::optional<MixComType> type = MixTypeOf(Drama());
    if (!next || !type) return Stop();
    // A CS story enters its target under the ordinary mixed rule; other mixed types use the rule
    // for the end of the origin story.
    EnterTarget(*next, *type == MixComType::CS ? Entries::Mixed : Entries::MixedOriginEnd);
}

void StoryRouter::SetMixComQTETaskNext() {
    ReqPassStory([this](int nextStoryId) {
        const DRDrama& ended = Drama();
        // The node is read inside the reply, as its status decides the branch of a prompt that is
        // not CS: FAIL takes failNextId, PASS takes passNextId, and any other status stops.
        const v1::Story* node = Model().GetStoryNodeData(ended.storyId);
        const std::optional<MixComType> type = MixTypeOf(ended);
        if (!node || !type) return Stop();
        if (*type == MixComType::CS) {
            // The server chooses where a CS prompt drama leads: the first drama of the story it names.
            const DRDrama* first =
                Table<DRDrama>().GetDataRow([&](const DRDrama& row) { return row.storyId == nextStoryId; });
            return EnterTarget(first ? first->Id : 0, Entries::Mixed);
        }
        if (node->status() == v1::FAIL) return EnterTarget(ended.failNextId, Entries::Mixed);
        if (node->status() == v1::PASS) return EnterTarget(ended.passNextId, Entries::Mixed);
        Stop();
    });
}

void StoryRouter::SwitchToMixComCollectNext(std::function<void()> enableEnd) {
    ReqPassStory([this, enableEnd](int) {
        // Runs only once the pass has been answered, and before the next drama is entered, whereas
        // SwitchToComCollectNext calls it last.
        enableEnd();
        EnterIfPassed(Drama().passNextId, Entries::Mixed);
    });
}

void StoryRouter::OnCSResultEvt(int nextDramaId) {
    const DRDrama* next = FindDrama(nextDramaId);
    // An id of 0 or less, or one without a row, is ignored and the present clip plays on; the
    // router is not stopped.
    if (!next) return;
    // The form may have no drama at this moment, so its pointer is tested and story id 0 stands in
    // for none.
    Enter(StoryEntry::OfTarget(next, Entries::Mixed, form_.Drama() ? form_.Drama()->storyId : 0), Entries::Mixed);
}

}  // namespace reelpath
