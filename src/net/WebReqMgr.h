// The game's one client of its server. A call writes its reply into PlayerDataModel and then calls back; a failure
// calls the failure callback, where the call has one, and then tells the player. Every callback may be empty.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "api/Json.h"
#include "api/Messages.h"
#include "core/MonoSingleton.h"
#include "net/AccountRecords.h"
#include "net/PopupQueue.h"
#include "net/ReplyBounds.h"
#include "net/ReportRecords.h"
#include "net/ServerCall.h"

namespace reelpath {

class WebReqMgr : public MonoSingleton<WebReqMgr> {
public:
    static constexpr std::string_view kTypeName = "WebReqMgr";

    using Done = Callback<>;
    using DoneWithNumber = Callback<int>;

    void Post(std::string url, std::string postData, DataCallback succCb, FailureCallback failCb = {});
    void Get(std::string url, DataCallback callBack);

    // The context that every game request carries, and the body of a call without parameters.
    static v1::BaseParams GetNewData();
    static std::string GetNewJsonData();

    // Save data and chapters

    // `gaveUp` is ServerCall's.
    void GetUserData(Done cb, Done gaveUp = {});
    // `req` is only logged: the reply always lists every unlocked chapter.
    void GetUnlockChapter(std::optional<v1::GetUnlockChapterReq> req, Done cb, Done gaveUp = {});
    // `cb` gets the unlock time.
    void ReqUnlockChapter(v1::UnlockChapterReq data, DoneWithNumber cb, FailureCallback failCb = {});
    // `cb` gets the number of roses that the chapter's row promises.
    void ReqGetChapterReward(v1::GetChapterRewardReq data, DoneWithNumber cb);
    void GetFavor(Done cb);
    void ClearFile(Done cb);

    // Stories

    // `cb` and `sucCb` get the combination value.
    void ReqStartStory(v1::StartStoryReq data, DoneWithNumber cb, Done failcb = {});
    void ReqChooseStory(v1::ChooseStoryReq data, DoneWithNumber sucCb, Done failCb = {});
    // `cb` gets the next story's id.
    void ReqPassStory(v1::PassStoryReq data, DoneWithNumber cb, FailureCallback failCb = {});
    void ReqCompleteChapter(v1::CompleteChapterReq data, Callback<const v1::CompleteChapterResp&> cb, Done failCb = {});

    // Shows the first achievement unless others wait, queues the rest, and reports each.
    void PushAchievement(std::vector<int> reachIds);
    // The same for an entry whose turn has come.
    void PushAchievementTips(const AchievementReach& arg);

    // The collection

    void GetAchievementList(Done cb = {});
    void ReqAchievementReward(v1::GetAchievementRewardReq data, Done cb);
    void GetMomentListData(Done cb = {});
    void ReqOpenMoment(v1::OpenMomentReq data, Done cb);
    void GetTitbitListData(Done cb);
    // `gaveUp` is ServerCall's.
    void ReqUnlockTitbits(v1::UnlockTitbitReq data, Done cb, Done gaveUp = {});
    void ReqOpenTitbit(v1::OpenTitbitReq data, Done cb);
    // `cb` gets the text of a QueryResourceResp. `onFail` is never called; `gaveUp` is, as in ServerCall.
    void GetVideoPath(v1::QueryResourceReq data, DataCallback cb, FailureCallback onFail = {}, Callback<> gaveUp = {});

    // The account

    void ReqLogin(const UserLogin& data, DataCallback sucCb, FailureCallback failCb = {});
    void ReqRegister(const UserRegister& data, DataCallback cb);
    void ReqChangePsd(const ChangePasswordReq& data, Done cb);
    void ReqLoginOut(DataCallback cb = {});
    void GetUserInfo(UserInfo data, DataCallback cb);

    // Reports. A callback comes after a failure too.

    void ReportReq(const reelpath::ReportReq& data, Done cb = {});
    void ReportLogin();
    void ReportMainMenu();
    void ReportVoiceSwitch(int isVoiceOn);
    void ReportStartStory(const reelpath::ReportStartStory& data);
    void ReportEndStory(const reelpath::ReportEndStory& data);
    void ReportPhoto(const ReportPhotoData& data);
    void ReportPhotoUnlock(const ReportPhotoData& data);
    void ReportClickTitbit(const ReportTitbitData& data);
    void ReportUnlockTitbit(const ReportTitbitData& data);
    void ReportAchievementReach(const ReportAchievementData& data);
    void ReportExit(Done cb);

private:
    template <class Request>
    static std::string BodyOf(Request& request, JsonStyle style = JsonStyle::Full) {
        *request.mutable_base_params() = GetNewData();
        return WriteJson(request, style);
    }

    // For the calls that take a reply without data as one that changes nothing.
    template <class Reply, class Apply>
    static DataCallback ApplyAnyData(Apply apply, Done cb) {
        return [apply, cb](int, const std::string& data) {
            if (!data.empty()) apply(ReplyBounds::Read<Reply>(data));
            cb();
        };
    }

    void Send(ServerCall call);
    void OnResponse(const ServerCall& call, const HttpResponse& response);
    void OnServerFailure(const ServerCall& call, int code, const std::string& message);

    static ServerCall UserDataCall(Done cb, Done gaveUp);
    static ServerCall UnlockChapterCall(v1::UnlockChapterReq data, DoneWithNumber cb, Done onNoData);

    void OnAchievementsReached(std::vector<int> ids);
    void ShowAchievements(const AchievementReach& reached, bool isItsTurn);
    void ReportEvent(std::string eventName, std::string parameter, Done cb = {});
};

}  // namespace reelpath
