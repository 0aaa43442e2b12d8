#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <fmt/core.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>
#include <sys/stat.h>

#include "GameServer.h"
#include "Secrets.h"

int main(int argc, char** argv) {
    using namespace reelpath;

    // A call is on the disk before it is answered, so there is nothing to wind down.
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { std::_Exit(EXIT_SUCCESS); });
    // The keys and the database are for their owner's eyes only.
    umask(S_IRWXG | S_IRWXO);
    spdlog::set_default_logger(spdlog::stderr_color_mt("server"));
    spdlog::set_pattern("%H:%M:%S.%e %^%-7l%$ server: %v");

    try {
        if (const auto options = ServerOptions::Parse(argc, argv)) {
            Secrets::Initialize();
            std::filesystem::create_directories(options->dataFolder);
            GameServer server(*options);
            fmt::print("listening on {}\n", server.Origin());
            std::fflush(stdout);
            server.Run();
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "reelpath-server: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
