/*
 * Turns the command line into Options. Defaults are filled in first and the parser writes over
 * them, while the size and the server address go through checks that throw an Error quoting the
 * bad text.
 */
#include "app/Options.h"

#include <regex>

#include <CLI/CLI.hpp>

#include "engine/system/Application.h"
#include "engine/system/Error.h"
#include "engine/system/Parse.h"

namespace reelpath {
namespace {

PixelSize ParseSize(std::string_view text) {
    constexpr int kSmallest = 160;
    constexpr int kLargest = 8192;
    const auto sides = Split(text, 'x');
    const PixelSize size(ParseNumber<int>(sides.front()).value_or(0), ParseNumber<int>(sides.back()).value_or(0));
    // A side that is no number became 0, which the clamp moves to 160, so the comparison fails.
    // The count is checked as well because \"1280\" alone would give 1280 for both front and back.
    if (sides.size() != 2 || size != glm::clamp(size, kSmallest, kLargest)) {
        throw Error("--size: \"{}\" is not a size like 1280x720, with sides from {} to {}", text, kSmallest, kLargest);
    }
    return size;
}

std::string ParseOrigin(std::string url) {
    if (url.ends_with('/')) url.pop_back();
    // The token and the password go to this address, so it is never plain http.
    if (!std::regex_match(url, std::regex(R"(https://[^/?#@\s]+)"))) {
        throw Error("--server: \"{}\" is not an address like https://localhost:8443", url);
    }
    return url;
}

}  // namespace

std::optional<Options> Options::Parse(int argc, const char* const* argv, const std::string& description) {
    Options options;
    EngineOptions& engine = options.engine;
    // Set before parsing, so an option that is not given keeps its default.
    engine.gameFolder = Application::DefaultGameFolder();
    engine.dataFolder = Application::DefaultDataFolder();
    engine.window.title = "Reelpath";

    CLI::App line(description);
    line.set_version_flag("--version", REELPATH_VERSION);
    line.add_option("--game", engine.gameFolder, "The folder of the game's content")->type_name("DIR");
    line.add_option("--data", engine.dataFolder, "The folder for settings and downloads")->type_name("DIR");
    line.add_option_function<std::string>(
            "--server", [&](const std::string& url) { options.server = ParseOrigin(url); }, "The game's server")
        ->type_name("URL");
    line.add_option("--ca-file", engine.http.caFile, "One more certificate to trust")->type_name("PEM");
    line.add_option_function<std::string>(
            "--size", [&](const std::string& text) { engine.window.size = ParseSize(text); }, "The window's size")
        ->type_name("WxH");
    try {
        // Help and version requests arrive as CLI::Success, which derives from CLI::ParseError and
        // so has to be caught first.
        line.parse(argc, argv);
    } catch (const CLI::Success& request) {
        line.exit(request);
        return std::nullopt;
    } catch (const CLI::ParseError& failure) {
        throw Error("{} (--help lists the options)", failure.what());
    }
    return options;
}

}  // namespace reelpath
