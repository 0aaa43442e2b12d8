// The calls of the account service. Their callers read the replies.
#include "core/ServerAPI.h"
#include "net/WebReqMgr.h"

namespace reelpath {

namespace {

namespace Api = Const::ServerAPI;

// Every later call carries the token in its head, which neither this client nor most servers take past a few KB.
constexpr size_t kMostTokenBytes = 4096;

// A sign-in hands over both, and a registration the user id: a reply without them signs nobody in.
DataCallback SigningIn(DataCallback cb) {
    return [cb](int code, const std::string& data) {
        if (data.empty()) throw MissingIdentity("the reply has no data");
        const UserLoginData user = UserLoginData::Read(data);
        if (user.token.empty()) throw MissingIdentity("the reply has no token");
        if (user.token.size() > kMostTokenBytes) {
            throw MissingIdentity(fmt::format("the reply has a token over {} bytes", kMostTokenBytes));
        }
        if (user.userId.empty()) throw MissingIdentity("the reply has no user id");
        cb(code, data);
    };
}

DataCallback Registering(DataCallback cb) {
    return [cb](int code, const std::string& data) {
        if (data.empty() || UserRegData::Read(data).userId.empty()) throw MissingIdentity("the reply has no user id");
        cb(code, data);
    };
}

}  // namespace

void WebReqMgr::ReqLogin(const UserLogin& data, DataCallback sucCb, FailureCallback failCb) {
    Post(Api::Login.Url(), data.ToJson(), SigningIn(std::move(sucCb)), std::move(failCb));
}

void WebReqMgr::ReqRegister(const UserRegister& data, DataCallback cb) {
    Post(Api::Register.Url(), data.ToJson(), Registering(std::move(cb)));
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
