/*
 * Runs the game offscreen and answers commands from standard input until the input ends or the
 * game quits, passing over blank lines.
 */
#include <cstdlib>
#include <iostream>

#include "app/Game.h"
#include "engine/system/Allocator.h"
#include "engine/system/Application.h"
#include "engine/system/Parse.h"
#include "playtest/Commands.h"

int main(int argc, char** argv) {
    using namespace reelpath;
    ShareOneHeap();
    try {
        auto options = Options::Parse(argc, argv, "Reelpath, offscreen and driven by commands on standard input.");
        if (!options) return EXIT_SUCCESS;
        options->engine = Driver::Prepared(options->engine);
        Game game(*options);
        Driver driver(game.GetEngine());
        for (std::string line; !Application::Get().IsQuitting() && std::getline(std::cin, line);) {
            // std::endl flushes, so a program at the other end of a pipe gets each reply before it
            // sends the next command.
            if (!Trim(line).empty()) std::cout << RunCommand(driver, line) << std::endl;
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::cerr << "reelpath-playtest: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
