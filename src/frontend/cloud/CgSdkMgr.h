// The glue to the cloud-gaming service: it listens to the service's reports of the player's device and of the cloud
// seat, which it logs, and sends it a test event. Nothing in this build starts it; asking for its instance makes it.
#pragma once

#include "frontend/cloud/CloudGamingSdk.h"

namespace reelpath {

class CgSdkMgr : public MonoSingleton<CgSdkMgr> {
public:
    static constexpr std::string_view kTypeName = "CgSdkMgr";

    void Init();
    void SendMsg();

    void OnMobileDeviceInfo(const MobileDeviceInfo& info);
    void OnReceiveCloudDeviceInfo(const CloudDeviceInfo& data);

private:
    void OnDestroy() override;

    Subscription mobileDeviceInfo_;
    Subscription cloudDeviceInfo_;
    Ref<CloudGamingSdk> sdk_;
};

}  // namespace reelpath
