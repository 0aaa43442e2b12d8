// The requests and replies of the account service. The members' names are their keys on the wire.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace reelpath {

namespace AppType {
// Password sign-in, registration and password change.
constexpr char Pc[] = "TAMRO_PC_TYPE";
// Everything else.
constexpr char Qavl[] = "TAMRO_QAVL_APP_TYPE";
}  // namespace AppType

struct BaseParams {
    std::string appType;
    std::optional<std::string> verName = {};
};

struct UserPassword {
    std::string username;
    std::string password;
};

struct UserWubo {
    std::string uid;
    std::string sid;
};

struct UserQavl {
    std::string uid;
    std::string accessToken;
};

struct UserSteam {
    std::string steamTicket;
    std::string steamIdentity;
};

// Holds the one kind of credentials that `type` names: "PASSWORD" or "QAVL".
struct UserLogin {
    std::string ToJson() const;

    std::string type;
    std::optional<UserPassword> userPassword = {};
    std::optional<UserWubo> userWubo = {};
    std::optional<UserQavl> userQavl = {};
    BaseParams baseParams;
    std::optional<UserSteam> userSteam = {};
};

struct UserRegister {
    std::string ToJson() const;

    std::string username;
    std::string password;
    // The country calling code.
    std::string ic = "86";
    std::optional<std::string> phone = {};
    BaseParams baseParams = {AppType::Pc};
};

struct ChangePasswordReq {
    std::string ToJson() const;

    BaseParams baseParams = {AppType::Pc};
    std::string username;
    std::string old_password;
    std::string new_password;
};

struct ReqLoginOut {
    std::string ToJson() const;

    BaseParams baseParams = {AppType::Qavl};
};

struct UserInfo {
    std::int64_t user_id = 0;
};

// Each Read takes a reply's data text and throws a JsonError when it is not that record.

struct UserLoginData {
    static UserLoginData Read(std::string_view data);

    std::string token;
    std::string userId;
    std::string nickName;
};

struct UserRegData {
    static UserRegData Read(std::string_view data);

    std::string userId;
};

struct UserInfoData {
    static UserInfoData Read(std::string_view data);

    std::string user_id;
    std::string username;
    std::string nickname;
    int gender = 0;
    std::string avatar;
    int created_time = 0;
    int updated_time = 0;
};

// The account service's envelopes as records. The pipeline reads the envelope itself, so nothing fills these.

struct UserBase {};

struct UserLoginRespData {
    int code = 0;
    std::string message;
    UserLoginData data;
    std::string error_msg;
};

struct UserRegRespData {
    int code = 0;
    std::string message;
    std::string traceId;
    UserRegData data;
};

struct UserInfoRespData {
    int code = 0;
    std::string message;
    UserInfoData data;
};

}  // namespace reelpath
