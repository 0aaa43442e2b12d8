/*
 * Logs what the cloud-gaming service reports and sends it a fixed test event. Init subscribes to
 * both device events and then starts the service with this object as its host; OnDestroy drops the
 * subscriptions and shuts the service down.
 */
#include "frontend/cloud/CgSdkMgr.h"

#include "frontend/cloud/HellData.h"

namespace reelpath {

void CgSdkMgr::Init() {
    CloudGamingSdk* found = CloudGamingSdk::Instance();
    if (!found) return;
    CloudGamingSdk& sdk = *found;
    sdk_ = sdk;
    // Subscribed before the service starts, so that neither report can be missed.
    mobileDeviceInfo_ =
        sdk.onMobileDeviceInfo.Subscribe([this](const MobileDeviceInfo& info) { OnMobileDeviceInfo(info); });
    cloudDeviceInfo_ =
        sdk.onCloudDeviceInfo.Subscribe([this](const CloudDeviceInfo& data) { OnReceiveCloudDeviceInfo(data); });
    sdk.Init(Object(), CloudGamingSdk::UiKind::Plain);
}

void CgSdkMgr::OnMobileDeviceInfo(const MobileDeviceInfo& info) {
    Log::Info("device info: {}", info.ToJson());
    for (const MobileDeviceInfo::Field& field : info.Fields())
        Log::Info("Field Name: {}, Field Type: {}, Field Value: {}", field.name, field.TypeName(), field.ValueText());
}

void CgSdkMgr::OnReceiveCloudDeviceInfo(const CloudDeviceInfo& data) {
    Log::Info("receive cloud info: {}, {}", data.deviceId, data.identity);
}

void CgSdkMgr::SendMsg() {
    const HellData hello{.event = "hello", .name = "hi", .level = 100};
    if (CloudGamingSdk* sdk = CloudGamingSdk::Instance()) sdk->SendGameEvent(hello.ToJson());
}

void CgSdkMgr::OnDestroy() {
    // The listeners go first, so nothing that the service still emits reaches an object being
    // destroyed.
    mobileDeviceInfo_.Reset();
    cloudDeviceInfo_.Reset();
    // The service may have gone first, as the program ends, or never have been started.
    if (sdk_) sdk_->Shutdown();
    MonoSingleton::OnDestroy();
}

}  // namespace reelpath
