/*
 * Builds the body of an analytics report from a batch of events and the facts about the device,
 * the screen and the game's version. The constructor gathers those facts once, and ToJson only
 * writes what the members then hold. The nested records are converted by the to_json functions
 * here, and the ordered JSON type keeps the keys in the order written.
 */
#include "net/ReportRecords.h"

#include "core/GameManager.h"
#include "engine/system/DeviceInfo.h"
#include "engine/system/Window.h"
#include "framework/BaseComponent.h"
#include "net/AccountRecords.h"
#include "net/RecordJson.h"

namespace reelpath {

// The JSON library finds this by argument-dependent lookup, so it must stay in the record's
// namespace.
static void to_json(RecordJson& json, const ReportBaseParams& record) {
    json = {{"appType", record.appType},
            {"deviceId", record.deviceId},
            {"screenWidth", record.screenWidth},
            {"screenHeight", record.screenHeight},
            {"verName", record.verName}};
}

static void to_json(RecordJson& json, const ReportReqData& record) {
    // The parameter is JSON text already and goes out as a string, with its quotes escaped, not as
    // a nested object.
    json = {{"eventName", record.eventName}, {"parameter", record.parameter}, {"clientTs", record.clientTs}};
}

ReportReq::ReportReq(std::vector<ReportReqData> events) : reportReq(std::move(events)) {
    const DeviceInfo device = DeviceInfo::Read();
    const PixelSize screen = Window::Get().DisplaySize();
    baseParams = {.appType = AppType::Qavl,
                  .deviceId = device.deviceId,
                  .screenWidth = std::to_string(screen.x),
                  .screenHeight = std::to_string(screen.y),
                  .verName = GameManager::Base().GameVersion};
    platform = device.platform;
    ram = std::to_string(device.systemMemoryMb);
    gRam = std::to_string(device.graphicsMemoryMb);
    deviceType = device.deviceType;
    core = device.processor;
    gpuName = device.graphicsName;
    gpuVendor = device.graphicsVendor;
}

std::string ReportReq::ToJson() const {
    // Bytes that are not valid UTF-8, as a device's name might hold, are replaced by WriteRecord
    // instead of making the dump throw.
    return WriteRecord({{"baseParams", baseParams},
                        {"platform", platform},
                        {"ram", ram},
                        {"gRam", gRam},
                        {"deviceType", deviceType},
                        {"core", core},
                        {"gpuName", gpuName},
                        {"gpuVendor", gpuVendor},
                        {"reportReq", reportReq}});
}

}  // namespace reelpath
