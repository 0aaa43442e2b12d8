/*
 * Answers Init with two reports that are put together from the machine the program runs on, and
 * passes the game's events to the listeners of onGameEvent. Init posts a delivery, Deliver reads
 * the device and emits the two events one after the other, and Shutdown cancels what is pending.
 * The session number ties the three together: a delivery counts only while its number is the
 * current one.
 */
#include "frontend/cloud/CloudGamingSdk.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/system/Background.h"
#include "engine/system/DeviceInfo.h"
#include "engine/system/Files.h"
#include "engine/system/Parse.h"
#include "engine/system/Window.h"

namespace reelpath {
namespace {

// The first line of a small system file, or nothing when it cannot be read.
std::string FirstLine(const Path& file) {
    std::error_code failure;
    // With an error code to fill, a missing file gives false instead of an exception.
    if (!std::filesystem::is_regular_file(file, failure)) return {};
    try {
        const std::string text = ReadFile(file);
        // Without a line end find gives npos, and the whole text is kept.
        return std::string(Trim(std::string_view(text).substr(0, text.find('\n'))));
    } catch (const std::exception&) {
        return {};
    }
}

std::string DeviceModel(const DeviceInfo& device) {
    std::string model = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    return model.empty() ? device.deviceType : model;
}

// By the interfaces that are up: a wireless one counts first, loopback not at all.
std::string NetworkKind() {
    const Path interfaces = "/sys/class/net";
    std::error_code failure;
    bool wired = false;
    // A directory that cannot be opened gives an empty walk, and so Offline.
    for (const auto& entry : std::filesystem::directory_iterator(interfaces, failure)) {
        if (entry.path().filename() == "lo" || FirstLine(entry.path() / "operstate") != "up") continue;
        if (std::filesystem::exists(entry.path() / "wireless", failure)) return "Wi-Fi";
        // Only noted, as a wireless interface may still follow: the directory has no set order.
        wired = true;
    }
    return wired ? "Ethernet" : "Offline";
}

MobileDeviceInfo ReadMobileDevice() {
    const DeviceInfo device = DeviceInfo::Read();
    const PixelSize screen = Window::Get().Size();
    return {
        .model = DeviceModel(device),
        .system = device.platform,
        .screenWidth = screen.x,
        .screenHeight = screen.y,
        .memoryMb = device.systemMemoryMb,
        .network = NetworkKind(),
        .locale = device.locale,
    };
}

CloudDeviceInfo ReadCloudDevice() {
    const DeviceInfo device = DeviceInfo::Read();
    return {.deviceId = device.deviceId, .identity = fmt::format("{}-{}", device.platform, device.deviceType)};
}

}  // namespace

std::string_view MobileDeviceInfo::Field::TypeName() const {
    return std::holds_alternative<int>(value) ? "int" : "string";
}

std::string MobileDeviceInfo::Field::ValueText() const {
    if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
    return std::get<std::string>(value);
}

std::vector<MobileDeviceInfo::Field> MobileDeviceInfo::Fields() const {
    return {{"model", model},
            {"system", system},
            {"screenWidth", screenWidth},
            {"screenHeight", screenHeight},
            {"memoryMb", memoryMb},
            {"network", network},
            {"locale", locale}};
}

std::string MobileDeviceInfo::ToJson() const {
    // The ordered kind keeps the order of Fields; a plain object would sort the names.
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const Field& field : Fields()) {
        // Visiting keeps the type, so a width of 1280 is written as a number and not as a string.
        std::visit([&](const auto& value) { json[std::string(field.name)] = value; }, field.value);
    }
    return json.dump();
}

void CloudGamingSdk::Init(SceneObject& host, UiKind) {
    initialized_ = true;
    host_ = host;
    // The first Init posts session 1; a Shutdown before the delivery makes the count 2, and the
    // delivery is dropped.
    Background::Get().Post([self = Ref(*this), session = ++session_] {
        if (self) self->Deliver(session);
    });
}

void CloudGamingSdk::Deliver(int session) {
    if (session != session_ || !host_) return;
    onMobileDeviceInfo.Emit(ReadMobileDevice());
    // A listener may have shut the service down.
    if (session != session_ || !host_) return;
    onCloudDeviceInfo.Emit(ReadCloudDevice());
}

bool CloudGamingSdk::SendGameEvent(const std::string& text) {
    if (!initialized_) {
        Log::Warning("The cloud-gaming service is not initialised; a game event is dropped.");
        return false;
    }
    onGameEvent.Emit(text);
    return true;
}

void CloudGamingSdk::Shutdown() {
    initialized_ = false;
    host_ = nullptr;
    ++session_;
}

}  // namespace reelpath
