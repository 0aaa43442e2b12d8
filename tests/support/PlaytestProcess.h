// The play-test driver as a program of its own, spoken to a line at a time as an outside script speaks to it, so
// that a test can kill the game as the system would. It ends with this object, or with the thread that started it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "playtest/TemporaryFolder.h"

namespace reelpath {

class PlaytestProcess {
public:
    // `arguments` are the game's options; `environment` adds or replaces variables, each as "NAME=value".
    explicit PlaytestProcess(const std::vector<std::string>& arguments,
                             const std::vector<std::string>& environment = {});
    PlaytestProcess(const PlaytestProcess&) = delete;
    ~PlaytestProcess();

    // Sends one command and gives its answer: "ok", "ok JSON" or "error REASON". Throws an Error with the end of the
    // log when the program ends or stays silent.
    std::string Ask(std::string_view command);
    // For a command that must succeed: gives what follows "ok", and throws an Error with the reason and the end of the
    // log otherwise.
    std::string Do(std::string_view command);

    // With SIGKILL, at whatever it is doing. Fails the test when the program had ended by itself.
    void Kill();
    bool IsRunning() const { return process_ != 0; }

    // All that it has written to standard error.
    std::string Log() const { return ReadFile(logFolder_ / "log"); }
    // The lines of the log at the level error or above.
    std::vector<std::string> Errors() const;

private:
    std::string LogEnd() const;

    TemporaryFolder logFolder_;
    pid_t process_ = 0;
    int input_ = -1;
    int output_ = -1;
    std::string pending_;
};

}  // namespace reelpath
