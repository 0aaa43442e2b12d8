// What the device says about itself.
#pragma once

#include <string>

namespace reelpath {

struct DeviceInfo {
    // Needs the window's GL context.
    static DeviceInfo Read();

    // Stable on this device, and of no use to any other program.
    std::string deviceId;
    std::string platform;
    // "Handheld" or "Desktop".
    std::string deviceType;
    std::string processor;
    std::string graphicsName;
    std::string graphicsVendor;
    int systemMemoryMb = 0;
    // 0 where the driver does not tell.
    int graphicsMemoryMb = 0;
    // The user's locale, as "en" or "zh_TW".
    std::string locale;
};

}  // namespace reelpath
