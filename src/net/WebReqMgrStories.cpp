// The calls that carry the player through the stories, and the achievements reached on the way.
#include "core/DataTableExtension.h"
#include "core/ServerAPI.h"
#include "core/form/UIExtension.h"
#include "core/text/LocalizationExtension.h"
#include "net/PlayerDataModel.h"
#include "net/WebReqMgr.h"

namespace reelpath {
namespace {

namespace Api = Const::ServerAPI;

// Lets a callback without parameters stand where Post expects one that takes the failure code.
FailureCallback WithoutCode(WebReqMgr::Done failCb) {
    return [failCb](int) { failCb(); };
}

template <class Reply>
Reply ReadFinishedStory(const std::string& data) {
    Reply reply = ReplyBounds::Read<Reply>(data);
    // An unset message field reads as a default one, so without this check the model would be
    // updated for a story with id 0. Throwing here comes before any change to the model.
    if (!reply.has_story()) throw JsonError("story is missing");
    return reply;
}

// The line belongs to a chapter, but the replies name only a story, so the chapter is looked up in
// the story's row. A story without a row changes nothing.
template <class Reply>
void ApplyLine(int storyId, const Reply& reply) {
    const DRStory* story = FindRow<DRStory>(storyId);
    if (!story) return;
    const auto& line = reply.line_story_ids();
    PlayerDataModel::Instance().SetChapterCurLineNodes(story->chapter, {line.begin(), line.end()});
}

// Common to starting and choosing a story, whose replies share these fields. The story id comes
// from the request.
template <class Reply>
void ApplyEnteredStory(int storyId, const Reply& reply) {
    PlayerDataModel& model = PlayerDataModel::Instance();
    model.cur_story_id = storyId;
    for (const v1::CharacterFavor& favor : reply.characters()) model.UpdateCharacterFavor(favor);
    model.SetUnlockOptIdx(reply.drama_unlock_options());
}

// Two ids can be in play: the reward is saved under `rewardedStoryId`, everything else under the
// reply's own story. If story 7 is passed and the reply describes story 8, the reward goes to 7
// and the node, rate and line to 8. The node is marked as passed only after its data has been
// updated.
template <class Reply>
void ApplyFinishedStory(int rewardedStoryId, bool passed, const Reply& reply) {
    PlayerDataModel& model = PlayerDataModel::Instance();
    const int storyId = reply.story().story_id();
    if (reply.has_reward()) model.SaveStoryReward(rewardedStoryId, reply.reward());
    model.UpdateStoryNodeData(reply.story());
    model.UpdateChapterCompleteRate(storyId, reply.completed_rate());
    if (passed) model.SetStoryNodePassed(storyId);
    ApplyLine(storyId, reply);
}

// `favor_num` is taken as the character's new value, not as an increase, and goes through the same
// update as the favors of a list.
void ApplyFavorReward(const v1::FavorReward& reward) {
    PlayerDataModel& model = PlayerDataModel::Instance();
    v1::CharacterFavor total;
    total.set_id(reward.character_id());
    total.set_favor(reward.favor_num());
    model.UpdateCharacterFavor(total);
    if (reward.is_first_up()) model.ReportPhotoUnlock(reward);
}

// Without a row the id is kept and the name is empty, so the event can still be sent.
ReportAchievementData ReportOfAchievement(int id) {
    const DRAchievement* row = FindRow<DRAchievement>(id);
    return {id, row ? std::optional(LocalizationExtension::LoadLanguage(row->name)) : std::nullopt};
}

}  // namespace

void WebReqMgr::ReqStartStory(v1::StartStoryReq data, DoneWithNumber cb, Done failcb) {
    const auto onData = [storyId = data.story_id(), cb](int, const std::string& text) {
        const auto reply = ReplyBounds::Read<v1::StartStoryResp>(text);
        // The node is unlocked before the story becomes the current one, and both are done by the
        // time `cb` runs.
        PlayerDataModel::Instance().SetStoryNodeUnlock(storyId);
        ApplyEnteredStory(storyId, reply);
        cb(reply.combine_num());
    };
    Post(Api::StartStory.Url(), BodyOf(data), onData, WithoutCode(failcb));
}

void WebReqMgr::ReqChooseStory(v1::ChooseStoryReq data, DoneWithNumber sucCb, Done failCb) {
    const auto onData = [storyId = data.story_id(), sucCb](int, const std::string& text) {
        const auto reply = ReplyBounds::Read<v1::ChooseStoryResp>(text);
        PlayerDataModel& model = PlayerDataModel::Instance();
        // The combination, the messages and the line are stored before `sucCb`, so the caller
        // finds the model up to date with the choice.
        model.UpdateStoryCombination(storyId, reply.combine_num());
        model.SaveHistoryMsgData(reply.app_history_messages());
        ApplyLine(storyId, reply);
        ApplyEnteredStory(storyId, reply);
        sucCb(reply.combine_num());
    };
    Post(Api::ChooseStory.Url(), BodyOf(data), onData, WithoutCode(failCb));
}

void WebReqMgr::ReqPassStory(v1::PassStoryReq data, DoneWithNumber cb, FailureCallback failCb) {
    const auto onData = [this, storyId = data.story_id(), cb](int, const std::string& text) {
        const auto reply = ReadFinishedStory<v1::PassStoryResp>(text);
        // No check for the reward itself is needed: an unset one reads as a default message, which
        // has no favor.
        if (reply.reward().has_favor()) ApplyFavorReward(reply.reward().favor());
        const v1::StoryStatus status = reply.story().status();
        // A failed story counts as passed too, because the flag means that the story is over, not
        // that it went well. With any other status only its data is updated.
        ApplyFinishedStory(storyId, status == v1::PASS || status == v1::FAIL, reply);
        cb(reply.next_story_id());
        // Comes after `cb` so that a pop-up opened or queued there is already seen when
        // OnAchievementsReached decides whether to wait.
        OnAchievementsReached({reply.achievement_id().begin(), reply.achievement_id().end()});
    };
    Post(Api::PassStory.Url(), BodyOf(data, JsonStyle::Compact), onData, failCb);
}

void WebReqMgr::ReqCompleteChapter(v1::CompleteChapterReq data, Callback<const v1::CompleteChapterResp&> cb,
                                   Done failCb) {
    const auto onData = [this, cb](int, const std::string& text) {
        const auto reply = ReadFinishedStory<v1::CompleteChapterResp>(text);
        // A completed chapter always marks the story as passed, and the reward goes to the reply's
        // story, as the request's ids are not used here.
        ApplyFinishedStory(reply.story().story_id(), true, reply);
        // The reply lives only as long as this handler; a caller that needs it later must copy it.
        cb(reply);
        OnAchievementsReached({reply.achievement_id().begin(), reply.achievement_id().end()});
    };
    Post(Api::CompleteChapter.Url(), BodyOf(data, JsonStyle::Compact), onData, WithoutCode(failCb));
}

// While the favor pop-up is up, or a favor or combination entry waits, the ids are queued together
// as one entry and nothing is reported yet. Otherwise they go to PushAchievement at once.
void WebReqMgr::OnAchievementsReached(std::vector<int> ids) {
    if (ids.empty()) return;
    if (PopupQueue::IsPopupTaken(UIFormId::FavorLevelUpForm) || PopupQueue::IsExistFavorOrCombination()) {
        PlayerDataModel::Instance().uiQueue.UIEnqueue(AchievementReach{std::move(ids)});
    } else {
        PushAchievement(std::move(ids));
    }
}

// A queue that is not empty means that others came first, so even the first id has to line up
// behind them.
void WebReqMgr::PushAchievement(std::vector<int> reachIds) {
    ShowAchievements({std::move(reachIds)}, PlayerDataModel::Instance().uiQueue.GetUIQueue().empty());
}

void WebReqMgr::PushAchievementTips(const AchievementReach& arg) {
    ShowAchievements(arg, true);
}

// At most one id opens a pop-up per call, as the turn is used up by the first attempt, even a
// failed one. With ids 3, 5, 8 and a free turn, 3 is shown and 5 and 8 are queued one by one;
// without a turn all three are queued, in order.
void WebReqMgr::ShowAchievements(const AchievementReach& reached, bool isItsTurn) {
    for (const int id : reached.ids) {
        // The pop-up does not open while it still shows another achievement.
        const bool shown =
            std::exchange(isItsTurn, false) && UIExtension::OpenUIForm(UIFormId::AchievementReachForm, id);
        // Queued entries are marked as reported because the next line reports the id now. When its
        // turn comes through PushAchievementTips, it is shown without a second report.
        if (!shown) PlayerDataModel::Instance().uiQueue.UIEnqueue(AchievementReach{.ids = {id}, .reported = true});
        if (!reached.reported) ReportAchievementReach(ReportOfAchievement(id));
    }
}

}  // namespace reelpath
