// Where the game's server is, and the address of each of its calls.
#pragma once

#include <string>
#include <string_view>

namespace reelpath::Const::ServerAPI {

// Chooses the test gateway. It counts only until the first address is asked for.
inline bool IsDebug = false;

// An origin without a slash at its end: the one given to UseServer, else one of the build's two.
std::string ServerUrl();

// Puts another origin in the place of both gateways; an empty one undoes that.
void UseServer(std::string origin);

struct Endpoint {
    std::string Url() const;

    std::string_view path;
};

constexpr Endpoint Login{"/auth/login"};
constexpr Endpoint Register{"/user/register"};
constexpr Endpoint ChangePsd{"/user/change_password"};
constexpr Endpoint UserInfo{"/userapi/user/info"};
constexpr Endpoint LoginOut{"/userapi/auth/loginout"};
constexpr Endpoint GetUserData{"/zelk-miniapi/v1/user/data"};
constexpr Endpoint ChooseStory{"/zelk-miniapi/v1/user/choose_story"};
constexpr Endpoint StartStory{"/zelk-miniapi/v1/user/start_story"};
constexpr Endpoint PassStory{"/zelk-miniapi/v1/user/pass_story"};
constexpr Endpoint GetUnlockChapter{"/zelk-miniapi/v1/user/get_unlock_chapter"};
constexpr Endpoint GetChapterReward{"/zelk-miniapi/v1/user/get_chapter_reward"};
constexpr Endpoint UnlockChapter{"/zelk-miniapi/v1/user/unlock_chapter"};
constexpr Endpoint GetFavor{"/zelk-miniapi/v1/user/get_favor"};
constexpr Endpoint CompleteChapter{"/zelk-miniapi/v1/user/complete_chapter"};
constexpr Endpoint AchievementList{"/zelk-miniapi/v1/user/list_achievement"};
constexpr Endpoint AchievementReward{"/zelk-miniapi/v1/user/get_achievement_reward"};
constexpr Endpoint LookedMemoryList{"/zelk-miniapi/v1/user/list_memory"};
constexpr Endpoint OpenMoment{"/zelk-miniapi/v1/user/open_moment"};
constexpr Endpoint ListTitbit{"/zelk-miniapi/v1/user/list_titbit"};
constexpr Endpoint UnlockTitbit{"/zelk-miniapi/v1/user/unlock_titbit"};
constexpr Endpoint OpenTitbit{"/zelk-miniapi/v1/user/open_titbit"};
constexpr Endpoint ClearFile{"/zelk-miniapi/v1/user/clear_file"};
constexpr Endpoint GetVideoPath{"/zelk-miniapi/v1/resource/query"};
constexpr Endpoint Report{"/reportapi/report/manage"};

}  // namespace reelpath::Const::ServerAPI
