/*
 * Gathers facts about the machine from SDL, the GL context and two Linux text files, and packs
 * them into one DeviceInfo. Where a source yields nothing, its helper falls back to an empty text,
 * a 0 or a default instead of failing.
 */
#include "engine/system/DeviceInfo.h"

#include <fstream>
#include <functional>
#include <memory>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/core.h>
#include <unistd.h>

#include "engine/system/Parse.h"

namespace reelpath {
namespace {

// What follows the colon, if any, on the file's first line that starts with `prefix`.
std::string ReadField(const char* file, std::string_view prefix) {
    // A file that cannot be opened ends the loop before its first pass, so the result is empty.
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) {
        // Without a colon, find gives npos and npos + 1 wraps to 0, so the whole line is kept.
        // That is how DeviceId, with its empty prefix, gets the first line of a file that has no
        // fields.
        if (line.starts_with(prefix)) return std::string(Trim(std::string_view(line).substr(line.find(':') + 1)));
    }
    return {};
}

std::string DeviceId() {
    char host[256] = {};
    // One byte less than the buffer, so that a name cut to fit still ends in a zero.
    gethostname(host, sizeof host - 1);
    std::string machine = ReadField("/etc/machine-id", "");
    if (machine.empty()) machine = host;
    // The machine's own id is confidential, so only a hash of it leaves the device.
    return fmt::format("{:016x}", std::hash<std::string>()("reelpath:" + machine));
}

std::string GlText(GLenum name) {
    // Null when the call fails, for instance without a context, and a std::string must not be
    // built from null.
    const GLubyte* text = glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : "";
}

int GraphicsMemoryMb() {
    constexpr GLenum kTotalKilobytes = 0x9048;
    GLint kilobytes = 0;
    // The enum is valid only with this extension; otherwise the 0 stands. 8388608 KB comes out as
    // 8192 MB.
    if (SDL_GL_ExtensionSupported("GL_NVX_gpu_memory_info")) glGetIntegerv(kTotalKilobytes, &kilobytes);
    return kilobytes / 1024;
}

std::string Locale() {
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locale(SDL_GetPreferredLocales(), SDL_free);
    // SDL ends its list with an entry whose language is null, so this also catches an empty list.
    if (!locale || !locale->language) return "en";
    return locale->country ? fmt::format("{}_{}", locale->language, locale->country) : locale->language;
}

}  // namespace

DeviceInfo DeviceInfo::Read() {
    const std::string platform = SDL_GetPlatform();
    return {
        .deviceId = DeviceId(),
        .platform = platform,
        .deviceType = platform == "Android" || platform == "iOS" ? "Handheld" : "Desktop",
        .processor = ReadField("/proc/cpuinfo", "model name"),
        .graphicsName = GlText(GL_RENDERER),
        .graphicsVendor = GlText(GL_VENDOR),
        .systemMemoryMb = SDL_GetSystemRAM(),
        .graphicsMemoryMb = GraphicsMemoryMb(),
        .locale = Locale(),
    };
}

}  // namespace reelpath
