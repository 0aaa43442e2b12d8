// The real game against the local server, on a copy of the built game folder that a benchmark may change before
// either starts, signed in as a new player at the menu.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "app/Game.h"
#include "playtest/Driver.h"
#include "support/GameFolder.h"
#include "support/LocalServer.h"

namespace reelpath::bench {

class ServedGame {
public:
    // Under a real clock frames run as the game runs them; under a stepped one the play-test driver runs them.
    // `videos` is the folder of the clips that the server streams.
    ServedGame(Clock::Mode clock, const std::function<void(const GameFolder&)>& change, const Path& videos);

    static bool IntroHasPicture();

    Engine& GetEngine() { return game_->GetEngine(); }
    // Only under a stepped clock.
    Driver& GetDriver() { return driver_.value(); }

    // Runs frames until `isTrue`, asked after each; gives up after 30 s of the game's time.
    void RunUntil(std::string_view what, const std::function<bool()>& isTrue);
    // Until every request has been answered.
    void Settle();

private:
    void GoToMenu();

    GameFolder gameFolder_;
    TemporaryFolder data_;
    TemporaryFolder serverData_;
    std::optional<LocalServer> server_;
    std::optional<Game> game_;
    std::optional<Driver> driver_;
};

}  // namespace reelpath::bench
