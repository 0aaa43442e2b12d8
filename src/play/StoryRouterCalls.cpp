// The router's conversation with the server.
#include "core/DataTableExtension.h"
#include "core/form/UIExtension.h"
#include "media/MediaPlayerComponent.h"
#include "media/VideoUtility.h"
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

template <class Request>
Request ForStory(int storyId) {
    Request request;
    request.set_story_id(storyId);
    return request;
}

void UnlockChapter(int chapterId, WebReqMgr::DoneWithNumber cb, FailureCallback failCb) {
    v1::UnlockChapterReq request;
    request.set_chapter_id(chapterId);
    if (WebReqMgr* client = WebReqMgr::Instance()) client->ReqUnlockChapter(request, std::move(cb), std::move(failCb));
}

// 0 when the chosen option leads nowhere.
int NextChapter(const DRDrama& drama, int option) {
    // Without options the story leads to the chapter after its own, so chapter 4 gives 5. With
    // options the chapter is that of the story holding the option's target drama, which need not
    // be the next number.
    if (!HasOptions(drama)) return Model().GetStoryChapterId(drama.storyId) + 1;
    const DRDrama* target = FindRow<DRDrama>(drama.next[option]);
    return target ? Model().GetStoryChapterId(target->storyId) : 0;
}

}  // namespace

void StoryRouter::Open(int storyId) {
    // The token is replaced before the first WhileOpen callback of this opening is made. Keep it
    // first here, so that those callbacks are made under the new token and not the previous one.
    opening_ = std::make_shared<std::monostate>();
    bClickOpt = stopped_ = false;
    const int chapter = Model().GetStoryChapterId(storyId);
    // An unlocked chapter plays at once, and this test comes before the one for a chapter of 0 or
    // less, which stops without asking the server. Any other chapter is requested first, and the
    // story plays from the reply.
    if (Model().IsChapterUnlock(chapter)) return PlayStoryVideo(storyId);
    if (chapter <= 0) return Stop();
    UnlockChapter(chapter, WhileOpen([this, storyId](int) { PlayStoryVideo(storyId); }), StopOnFailure());
}

void StoryRouter::PlayStoryVideo(int storyId) {
    form_.Reset();
    ResetComData();
    scores.ResetMixComData();
    Enter(StoryEntry::OfStory(storyId), Entries::Opening);
}

void StoryRouter::Enter(const std::optional<StoryEntry>& entry, const EntryRule& rule) {
    if (!entry) return Stop();
    const int storyId = entry->story->Id;
    const EnterType type = Model().IsReqChoose(storyId) ? EnterType::Choose : EnterType::Continue;
    // The entry and the rule are references here, but the lambda copies them, because the reply
    // comes after this call has returned. The type is settled before the request too, so the
    // report names the same type that was requested.
    const auto onReply = WhileOpen([=, this](int combineNum) { OnEntered(*entry, rule, type, combineNum); });
    if (type == EnterType::Choose) {
        if (WebReqMgr* client = WebReqMgr::Instance())
            client->ReqChooseStory(ForStory<v1::ChooseStoryReq>(storyId), onReply, StopOnFailure());
    } else {
        if (WebReqMgr* client = WebReqMgr::Instance())
            client->ReqStartStory(ForStory<v1::StartStoryReq>(storyId), onReply, StopOnFailure());
    }
}

void StoryRouter::OnEntered(const StoryEntry& entry, const EntryRule& rule, EnterType type, int combineNum) {
    // The last clip may have ended, and its wait loop begun, since its story was passed.
    Reset();
    bClickOpt = stopped_ = false;
    PlayVideo(entry.story->Id, entry.drama->videoId);
    StoryReports::ReportStartStory(*entry.story, type);
    form_.SetDrama(*entry.drama);
    scores.Enter(entry, rule, type, combineNum);
}

void StoryRouter::PlayVideo(int storyId, const std::string& videoPath, bool loop) {
    VideoPlayer* player = GameManager::MediaPlayer().GetMediaPlayer();
    if (!player) return Stop();
    Log::Info("地址{}", videoPath);
    VideoUtility::LoadStreamingAssetsVideo(storyId, v1::RESOURCE_TYPE_DRAMA, player, videoPath, true, loop);
}

void StoryRouter::ReqPassStory(std::function<void(int)> cb) {
    auto request = ForStory<v1::PassStoryReq>(Drama().storyId);
    // A play without a record still passes its story; the request then carries the story id and no
    // item.
    if (const std::optional<v1::PassDrama> record = PlayRecord(Drama(), play)) *request.add_item() = *record;
    ReqPass(std::move(request), std::move(cb));
}

void StoryRouter::ReqPass(v1::PassStoryReq reqData, std::function<void(int)> cb) {
    // Read now, since reqData is moved into the request below while the callbacks still need the
    // id.
    const int storyId = reqData.story_id();
    const auto goOn = WhileOpen([this, storyId, cb](int nextStoryId) {
        form_.Reset();
        const DRStory* story = FindRow<DRStory>(storyId);
        if (const v1::Reward* reward = Model().GetStoryReward(storyId)) {
            if (reward->has_favor()) RewardDisplays::ShowFavorLevelUp(reward->favor());
            if (story && reward->has_combine()) scores.Correct(*story, reward->combine().value());
        }
        // A story whose endingID is above 0 opens the ending screen and never calls cb, so the
        // caller's next step runs only for a story without an ending or without a row.
        if (!story || story->endingID <= 0) return cb(nextStoryId);
        UIExtension::OpenUIForm(UIFormId::EndingForm, story);
        form_.CloseMediaAndAudio();
    });
    // The report stands outside goOn, so it does not depend on the WhileOpen wrapping; goOn
    // decides by itself whether the screen's part runs.
    const auto onReply = [storyId, goOn](int nextStoryId) {
        StoryReports::ReportEndStory(storyId);
        goOn(nextStoryId);
    };
    if (WebReqMgr* client = WebReqMgr::Instance()) client->ReqPassStory(std::move(reqData), onReply, StopOnFailure());
}

void StoryRouter::ReqCompleteChapterEnd() {
    CompleteChapter([this](const v1::CompleteChapterResp& resp) {
        const DRStory* story = FindRow<DRStory>(Drama().storyId);
        const auto screen = ChapterEndScreen(story, story ? FindRow<DRChapter>(story->chapter) : nullptr);
        // Without a screen to go to, the player leaves by the return button.
        if (!screen) return Stop();
        // The return button is forbidden only after a screen has been found, as the branch above
        // relies on it to let the player leave.
        form_.ForbidReturn();
        if (screen == UIFormId::EndingForm) {
            UIExtension::OpenUIForm(UIFormId::EndingForm, story);
        } else {
            UIExtension::OpenUIForm(UIFormId::ChapterEndForm, resp);
        }
        form_.CloseMediaAndAudio();
    });
}

void StoryRouter::ReqOptCompleteChapter(int index, Step cb) {
    // Set before CompleteChapter, which reads optIdx both for the play record and for the chapter
    // to unlock.
    play.optIdx = index;
    CompleteChapter([cb](const v1::CompleteChapterResp&) { cb(); });
}

void StoryRouter::CompleteChapter(std::function<void(const v1::CompleteChapterResp&)> cb) {
    const int storyId = Drama().storyId;
    auto request = ForStory<v1::CompleteChapterReq>(storyId);
    if (const std::optional<v1::PassDrama> record = PlayRecord(Drama(), play)) *request.mutable_item() = *record;

    // The player has earned the next chapter, even if they have left the screen meanwhile.
    const auto onReply = [storyId, next = NextChapter(Drama(), play.optIdx), goOn = WhileOpen(cb),
                          showReturn = WhileOpen([this](int) { form_.Controls().KeepReturnShown(); })](
                             const v1::CompleteChapterResp& resp) {
        // Everything used here was captured when the request was made: the drama and the chosen
        // option may have changed by the time the reply arrives, so neither is looked up again.
        StoryReports::ReportEndStory(storyId);
        if (Model().GetChapterStartStoryId(next) > 0 && !Model().IsChapterUnlock(next)) {
            // The play goes on through goOn without waiting for this unlock, hence the empty
            // success callback. Only a failure has an effect on the screen: it keeps the return
            // button shown.
            UnlockChapter(next, {}, showReturn);
        }
        goOn(resp);
    };
    if (WebReqMgr* client = WebReqMgr::Instance())
        client->ReqCompleteChapter(std::move(request), onReply, StopOnFailure());
}

}  // namespace reelpath
