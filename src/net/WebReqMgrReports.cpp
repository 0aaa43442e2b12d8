// The analytics reports: one request for each event, sent at once and never stored.
#include "core/GameUtility.h"
#include "core/ServerAPI.h"
#include "engine/system/Clock.h"
#include "net/RecordJson.h"
#include "net/WebReqMgr.h"

namespace reelpath {
namespace {

// An event without parameters still passes an explicit empty object. A default-made JSON value
// would be null instead.
std::string ParameterOf(ReportEmptyParam) {
    return WriteRecord(RecordJson::object());
}

std::string ParameterOf(const ReportVoiceSwitch& data) {
    return WriteRecord({{"is_voice_on", data.is_voice_on}});
}

std::string ParameterOf(const ReportAppExit& data) {
    return WriteRecord({{"app_duration", data.app_duration}});
}

// Shared by the click and the unlock of a photo, so a field added here appears in both events.
std::string ParameterOf(const ReportPhotoData& data) {
    return WriteRecord(
        {{"character_id", data.character_id}, {"character", data.character}, {"album_id", data.album_id}});
}

// The character's name goes through OrNull, unlike a photo's, so the key stays in the record when
// there is no name.
std::string ParameterOf(const ReportTitbitData& data) {
    return WriteRecord(
        {{"character_id", data.character_id}, {"character", OrNull(data.character)}, {"clip_id", data.clip_id}});
}

}  // namespace

// One generic lambda serves as both callbacks: it accepts the code and text of a success as well
// as the lone code of a failure, and drops them. That is how `cb` comes to run whatever the
// outcome, which ReportExit passes on to its caller.
void WebReqMgr::ReportReq(const reelpath::ReportReq& data, Done cb) {
    const auto whateverCame = [cb](const auto&...) { cb(); };
    Post(Const::ServerAPI::Report.Url(), data.ToJson(), whateverCame, whateverCame);
}

// Every named event below ends up here. `parameter` is already JSON text and is carried as a
// string inside the event, not as a nested object. The time is taken now, when the event is
// reported, and is sent as text too.
void WebReqMgr::ReportEvent(std::string eventName, std::string parameter, Done cb) {
    const ReportReqData event{.eventName = std::move(eventName),
                              .parameter = std::move(parameter),
                              .clientTs = std::to_string(GameUtility::ConvertDateTimep(GameUtility::Now()))};
    // The qualifier is needed: inside the class, plain `ReportReq` means the method and not the
    // record. The list holds just this one event.
    ReportReq(reelpath::ReportReq(std::vector{event}), std::move(cb));
}

void WebReqMgr::ReportLogin() {
    ReportEvent("app_launch", ParameterOf(ReportEmptyParam{}));
}

void WebReqMgr::ReportMainMenu() {
    ReportEvent("homepage_view", ParameterOf(ReportEmptyParam{}));
}

void WebReqMgr::ReportVoiceSwitch(int isVoiceOn) {
    // Qualified for the same reason as in ReportEvent, since the method hides the record of the
    // same name.
    ReportEvent("role_voice_switch", ParameterOf(reelpath::ReportVoiceSwitch{.is_voice_on = isVoiceOn}));
}

void WebReqMgr::ReportStartStory(const reelpath::ReportStartStory& data) {
    ReportEvent("story_start", WriteRecord({{"chapter_id", data.chapter_id},
                                            {"chapter", data.chapter},
                                            {"story_id", data.story_id},
                                            {"story", data.story},
                                            {"enter_type", data.enter_type},
                                            {"story_type", data.story_type}}));
}

// The same fields as at the start of a story, except for `enter_type`, which only the start has.
void WebReqMgr::ReportEndStory(const reelpath::ReportEndStory& data) {
    ReportEvent("story_end", WriteRecord({{"chapter_id", data.chapter_id},
                                          {"chapter", data.chapter},
                                          {"story_id", data.story_id},
                                          {"story", data.story},
                                          {"story_type", data.story_type}}));
}

void WebReqMgr::ReportPhoto(const ReportPhotoData& data) {
    ReportEvent("album_click", ParameterOf(data));
}

void WebReqMgr::ReportPhotoUnlock(const ReportPhotoData& data) {
    ReportEvent("album_unlock", ParameterOf(data));
}

void WebReqMgr::ReportClickTitbit(const ReportTitbitData& data) {
    ReportEvent("clip_click", ParameterOf(data));
}

void WebReqMgr::ReportUnlockTitbit(const ReportTitbitData& data) {
    ReportEvent("clip_unlock", ParameterOf(data));
}

// An achievement without a name is still reported under its id; ReportOfAchievement leaves the
// name out when the table has no row for it.
void WebReqMgr::ReportAchievementReach(const ReportAchievementData& data) {
    ReportEvent("achievement_done",
                WriteRecord({{"achievement_id", data.achievement_id}, {"achievement", OrNull(data.achievement)}}));
}

void WebReqMgr::ReportExit(Done cb) {
    // The cast drops the fraction, so 125.9 seconds are sent as the text "125".
    const auto seconds = static_cast<std::int64_t>(Clock::Get().Time());
    ReportEvent("app_exit", ParameterOf(ReportAppExit{.app_duration = std::to_string(seconds)}), std::move(cb));
}

}  // namespace reelpath
