/*
 * Sends each message to standard error through spdlog, or to a listener if one is set. Write and
 * Redirect share a single Output and hold its mutex throughout, while Quoted touches no shared
 * state.
 */
#include "engine/system/Log.h"

#include <mutex>

#include <fmt/format.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace reelpath::Log {
namespace {

struct Output {
    Output() { logger.set_pattern("%H:%M:%S.%e %^%-7l%$ %v"); }

    std::mutex mutex;
    // The "_st" sink does no locking of its own and relies on the mutex above.
    spdlog::logger logger{"", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::function<void(Level, std::string_view)> listener;
};

Output& TheOutput() {
    // Built on first use, so even code that runs before main can log.
    static Output output;
    return output;
}

}  // namespace

void Write(Level level, std::string_view message) {
    // Indexed by Level, so both must keep the same order.
    static constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn,
                                                            spdlog::level::err, spdlog::level::critical};
    Output& output = TheOutput();
    const std::scoped_lock lock(output.mutex);
    if (output.listener) {
        // Runs under the lock, which is not recursive: a listener must not log or call Redirect.
        output.listener(level, message);
    } else {
        // Passed as an argument and not as the format, so braces in a message are printed as they
        // are.
        output.logger.log(kLevels[static_cast<int>(level)], "{}", message);
    }
}

void Redirect(std::function<void(Level, std::string_view)> listener) {
    Output& output = TheOutput();
    const std::scoped_lock lock(output.mutex);
    output.listener = std::move(listener);
}

std::string Quoted(std::string_view text, size_t limit) {
    if (text.size() <= limit) return fmt::format("{:?}", text);
    // Not in the middle of a character.
    size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    // With a limit of 1, the bytes C3 A9 61 are cut at 0, since A9 continues a character. The
    // count is that of the whole text.
    return fmt::format("{:?}… ({} bytes)", text.substr(0, cut), text.size());
}

}  // namespace reelpath::Log
