/*
 * Parses the command line, runs the game and turns the outcome into an exit code: a help request
 * counts as success, an exception is printed and counts as failure.
 */
#include <cstdio>
#include <cstdlib>

#include <fmt/core.h>

#include "app/Game.h"
#include "engine/system/Allocator.h"

int main(int argc, char** argv) {
    using namespace reelpath;
    ShareOneHeap();
    try {
        if (const auto options = Options::Parse(argc, argv, "Reelpath, an interactive video drama.")) {
            Game(*options).GetEngine().Run();
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "reelpath: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
