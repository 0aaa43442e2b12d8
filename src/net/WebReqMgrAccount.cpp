// The calls of the account service. Their callers read the replies.
#include "core/ServerAPI.h"
#include "net/WebReqMgr.h"

namespace reelpath {

namespace Api = Const::ServerAPI;

void WebReqMgr::ReqLogin(const UserLogin& data, DataCallback sucCb, FailureCallback failCb) {
    Post(Api::Login.Url(), data.ToJson(), std::move(sucCb), std::move(failCb));
}

void WebReqMgr::ReqRegister(const UserRegister& data, DataCallback cb) {
    Post(Api::Register.Url(), data.ToJson(), std::move(cb));
}

void WebReqMgr::ReqChangePsd(const ChangePasswordReq& data, Done cb) {
    Post(Api::ChangePsd.Url(), data.ToJson(), [cb](int, const std::string&) { cb(); });
}

void WebReqMgr::ReqLoginOut(DataCallback cb) {
    Post(Api::LoginOut.Url(), reelpath::ReqLoginOut().ToJson(), std::move(cb));
}

void WebReqMgr::GetUserInfo(UserInfo data, DataCallback cb) {
    Get(fmt::format("{}?user_id={}", Api::UserInfo.Url(), data.user_id), std::move(cb));
}

}  // namespace reelpath
