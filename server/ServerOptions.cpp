#include "ServerOptions.h"

#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace reelpath {
namespace {

namespace fs = std::filesystem;

constexpr int kHighestPort = 65535;

fs::path DefaultDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "reelpath";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/reelpath";
}

}  // namespace

std::optional<ServerOptions> ServerOptions::Parse(int argc, const char* const* argv) {
    const fs::path home = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    ServerOptions options{
        .gameFolder = home / "game", .dataFolder = DefaultDataFolder(), .videosFolder = home / "videos"};

    CLI::App line("Reelpath's local game server.");
    line.set_version_flag("--version", REELPATH_VERSION);
    line.add_option("--game", options.gameFolder, "The folder of the game's content")->type_name("DIR");
    line.add_option("--data", options.dataFolder, "The folder for the saves, the certificate and the keys")
        ->type_name("DIR");
    line.add_option("--videos", options.videosFolder, "The folder of the clips to stream")
        ->type_name("DIR")
        ->check(CLI::ExistingDirectory.description(""));
    line.add_option("--port", options.port, "The port on the loopback address; 0 takes a free one")
        ->type_name("N")
        ->capture_default_str()
        ->check(CLI::Range(0, kHighestPort).description(""));
    try {
        line.parse(argc, argv);
    } catch (const CLI::Success& request) {
        line.exit(request);
        return std::nullopt;
    } catch (const CLI::ParseError& failure) {
        throw std::runtime_error(fmt::format("{} (--help lists the options)", failure.what()));
    }
    if (!fs::is_directory(options.gameFolder)) {
        throw std::runtime_error(fmt::format("the game folder {} does not exist", options.gameFolder.string()));
    }
    return options;
}

}  // namespace reelpath
