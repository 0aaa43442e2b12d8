/*
 * Turns the name of a call and its JSON body into a typed function call and its reply back into
 * JSON. Answer finds the name in a fixed table, builds a Player from the save's text, runs the
 * entry and writes the save back. The Player lasts for one Answer, so only the save's text carries
 * anything from one call to the next.
 */
#include "rules/Rules.h"

#include "api/Json.h"
#include "rules/Calls.h"

namespace reelpath {
namespace {

// Both message types are deduced from the function's signature. The body is parsed before the call
// runs.
template <class Reply, class Request>
std::string Exchange(Reply (*call)(Player&, const Request&), Player& player, std::string_view body) {
    return WriteJson(call(player, ReadJson<Request>(body)));
}

// Taking the function as a template argument gives all calls one plain signature, so that a
// constant table can hold them.
template <auto call>
std::string InJson(Player& player, std::string_view body) {
    return Exchange(call, player, body);
}

struct Route {
    std::string_view name;
    std::string (*answer)(Player&, std::string_view body);
};

// Answer and Calls both read this table, so a new call needs its entry only here.
constexpr Route kRoutes[] = {
    {"data", InJson<Call::GetData>},
    {"get_favor", InJson<Call::GetFavor>},
    {"get_unlock_chapter", InJson<Call::GetUnlockChapter>},
    {"unlock_chapter", InJson<Call::UnlockChapter>},
    {"get_chapter_reward", InJson<Call::GetChapterReward>},
    {"start_story", InJson<Call::StartStory>},
    {"choose_story", InJson<Call::ChooseStory>},
    {"pass_story", InJson<Call::PassStory>},
    {"complete_chapter", InJson<Call::CompleteChapter>},
    {"list_achievement", InJson<Call::ListAchievement>},
    {"get_achievement_reward", InJson<Call::GetAchievementReward>},
    {"list_memory", InJson<Call::ListMemory>},
    {"open_moment", InJson<Call::OpenMoment>},
    {"list_titbit", InJson<Call::ListTitbit>},
    {"unlock_titbit", InJson<Call::UnlockTitbit>},
    {"open_titbit", InJson<Call::OpenTitbit>},
};

}  // namespace

std::vector<std::string_view> Rules::Calls() {
    std::vector<std::string_view> names;
    for (const Route& route : kRoutes) names.push_back(route.name);
    return names;
}

std::string Rules::Answer(std::string_view call, std::string_view body, std::string& save) const {
    const Route* route = std::ranges::find(kRoutes, call, &Route::name);
    if (route == std::end(kRoutes)) throw Refusal(v1::INVALID_PARAM, "no such call");

    Player player(content_, Save::Read(save));
    std::string data = route->answer(player, body);
    // Written only after the call has succeeded. An exception skips this line, and the changes are
    // lost with the Player. Calls that only read get here too, as the constructor may have added
    // to the save.
    save = player.save.Write();
    return data;
}

}  // namespace reelpath
