// The calls for achievements, the memory book, titbits and the addresses of videos.
#include "core/ServerAPI.h"
#include "net/PlayerDataModel.h"
#include "net/WebReqMgr.h"

namespace reelpath {
namespace {

namespace Api = Const::ServerAPI;

PlayerDataModel& Model() {
    return PlayerDataModel::Instance();
}

}  // namespace

// The Steam check comes second because the list must be in the model by then. An empty reply skips
// both and still runs `cb`.
void WebReqMgr::GetAchievementList(Done cb) {
    const auto apply = [](const auto& reply) {
        Model().GetAchievements(reply);
        Model().CheckSteamAchState();
    };
    Post(Api::AchievementList.Url(), GetNewJsonData(), ApplyAnyData<v1::ListAchievementResp>(apply, cb));
}

void WebReqMgr::ReqAchievementReward(v1::GetAchievementRewardReq data, Done cb) {
    // The reply's coins are passed on as they are: nothing is added to the roses held here.
    const auto apply = [](const auto& reply) { Model().SetRoses(reply.coins()); };
    Post(Api::AchievementReward.Url(), BodyOf(data), ApplyAnyData<v1::GetAchievementRewardResp>(apply, cb));
}

void WebReqMgr::GetMomentListData(Done cb) {
    const auto apply = [](const auto& reply) { Model().GetMemoryData(reply.memories()); };
    Post(Api::LookedMemoryList.Url(), GetNewJsonData(), ApplyAnyData<v1::ListMemoryResp>(apply, cb));
}

void WebReqMgr::ReqOpenMoment(v1::OpenMomentReq data, Done cb) {
    // The reply's content is not used: what to mark as open comes from a copy of the request. With
    // an empty reply nothing is marked, yet `cb` runs.
    const auto apply = [data](const auto&) { Model().SetMomentOpen(data.character_id(), data.index()); };
    Post(Api::OpenMoment.Url(), BodyOf(data), ApplyAnyData<v1::OpenMomentResp>(apply, cb));
}

void WebReqMgr::GetTitbitListData(Done cb) {
    const auto apply = [](const auto& reply) { Model().GetTitbitsData(reply.titbits()); };
    Post(Api::ListTitbit.Url(), GetNewJsonData(), ApplyAnyData<v1::ListTitbitResp>(apply, cb));
}

// The roses and the titbit's status change together, or not at all when the reply is empty. Since
// `cb` runs in both cases, a caller that needs the outcome has to look at the model. It goes
// through Send because Post has no place for `gaveUp`.
void WebReqMgr::ReqUnlockTitbits(v1::UnlockTitbitReq data, Done cb, Done gaveUp) {
    const auto apply = [id = data.titbit_id()](const auto& reply) {
        Model().SetRoses(reply.coins());
        Model().SetTitbitStatus(id, v1::Titbit::UNLOCK);
    };
    Send({.url = Api::UnlockTitbit.Url(),
          .body = BodyOf(data),
          .onSuccess = ApplyAnyData<v1::UnlockTitbitResp>(apply, cb),
          .gaveUp = std::move(gaveUp)});
}

void WebReqMgr::ReqOpenTitbit(v1::OpenTitbitReq data, Done cb) {
    // UNLOCK_OPEN is the step after the UNLOCK that ReqUnlockTitbits sets. The id is again the
    // request's.
    const auto apply = [id = data.titbit_id()](const auto&) { Model().SetTitbitStatus(id, v1::Titbit::UNLOCK_OPEN); };
    Post(Api::OpenTitbit.Url(), BodyOf(data), ApplyAnyData<v1::OpenTitbitResp>(apply, cb));
}

// The reply goes to `cb` as raw text, an empty one included, with no reading or model change on
// the way. The failure callback is left unnamed because it is not passed on.
void WebReqMgr::GetVideoPath(v1::QueryResourceReq data, DataCallback cb, FailureCallback, Callback<> gaveUp) {
    Send({.url = Api::GetVideoPath.Url(),
          .body = BodyOf(data),
          .onSuccess = std::move(cb),
          .gaveUp = std::move(gaveUp)});
}

}  // namespace reelpath
