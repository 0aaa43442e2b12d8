// What the analytics reports say. The members' names are their keys on the wire.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace reelpath {

// The record of the events that carry no values: written as {}.
struct ReportEmptyParam {};

struct ReportVoiceSwitch {
    // 1 on, 0 off.
    std::int32_t is_voice_on = 0;
};

struct ReportStartStory {
    int chapter_id = 0;
    std::string chapter;
    int story_id = 0;
    std::string story;
    // "Continue" or "Choose".
    std::string enter_type;
    // "start", "end" or "normal".
    std::string story_type;
};

struct ReportEndStory {
    int chapter_id = 0;
    std::string chapter;
    int story_id = 0;
    std::string story;
    std::string story_type;
};

struct ReportPhotoData {
    int character_id = 0;
    std::string character;
    int album_id = 0;
};

struct ReportTitbitData {
    int character_id = 0;
    std::optional<std::string> character;
    int clip_id = 0;
};

struct ReportAchievementData {
    int achievement_id = 0;
    std::optional<std::string> achievement;
};

struct ReportAppExit {
    // Whole seconds of play since the program started.
    std::string app_duration;
};

// One event.
struct ReportReqData {
    std::string eventName;
    // The JSON text of the event's record.
    std::string parameter;
    // Unix seconds.
    std::string clientTs;
};

struct ReportBaseParams {
    std::string appType;
    std::string deviceId;
    std::string screenWidth;
    std::string screenHeight;
    std::string verName;
};

struct ReportReq {
    // Reads the device's values.
    explicit ReportReq(std::vector<ReportReqData> events);

    std::string ToJson() const;

    ReportBaseParams baseParams;
    std::string platform;
    // Both in megabytes.
    std::string ram;
    std::string gRam;
    std::string deviceType;
    std::string core;
    std::string gpuName;
    std::string gpuVendor;
    std::vector<ReportReqData> reportReq;
};

// What the report service answers. Nothing reads more of it than the envelope's code.
struct ReportResp {
    int code = 0;
    std::string message;
    std::string traceId;
    int reqCount = 0;
    int succCount = 0;
};

}  // namespace reelpath
