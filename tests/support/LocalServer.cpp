/*
 * Runs the server program as a child process and learns its port from the first line that it
 * prints. Start sends the child's standard output into a pipe and its standard error into a log
 * file, then waits for that line. process_ is the child's id until Stop has reaped it, and 0
 * otherwise. port_ outlives a stop, which is how a later Start asks for the same port.
 */
#include "support/LocalServer.h"

#include <csignal>
#include <utility>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/system/Parse.h"

namespace reelpath {
namespace {

constexpr char kProgram[] = REELPATH_BIN_DIR "/reelpath-server";
constexpr std::string_view kReady = "listening on https://localhost:";
constexpr int kPatienceMs = 60'000;

// Without its end; what has come so far when the writer ends or stays silent.
std::string ReadLine(int descriptor) {
    std::string line;
    // The minute of patience counts for each byte, not for the whole line.
    pollfd wanted{descriptor, POLLIN, 0};
    for (char c = 0; poll(&wanted, 1, kPatienceMs) > 0 && read(descriptor, &c, 1) == 1 && c != '\n';) line += c;
    return line;
}

}  // namespace

LocalServer::LocalServer(Path gameFolder, Path dataFolder, Path videosFolder)
    : gameFolder_(std::move(gameFolder)), dataFolder_(std::move(dataFolder)), videosFolder_(std::move(videosFolder)) {
    Start();
}

LocalServer::~LocalServer() {
    if (process_ != 0) Kill();
}

std::string LocalServer::Url() const {
    return fmt::format("https://localhost:{}", port_);
}

void LocalServer::Kill() {
    // A server that has already exited stays a zombie until it is reaped, so the signal still
    // succeeds, and the status shows its own end instead of SIGKILL.
    const int status = Stop(SIGKILL);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "The server had ended by itself:\n" << Log();
}

int LocalServer::Stop(int signal) {
    if (process_ == 0) throw Error("the server is not running");
    kill(process_, signal);
    int status = 0;
    // The id is cleared as it is reaped, since the system may then give it to another process.
    waitpid(std::exchange(process_, 0), &status, 0);
    return status;
}

void LocalServer::Pause() const {
    if (process_ == 0 || kill(process_, SIGSTOP) != 0) throw Error("the server is not running");
    // Its threads go on until the last of them has taken the signal, which a busy machine can put off.
    int status = 0;
    // WUNTRACED makes waitpid return for a stopped child too, not only for one that has ended.
    if (waitpid(process_, &status, WUNTRACED) != process_ || !WIFSTOPPED(status)) {
        throw Error("the server did not stop");
    }
}

void LocalServer::Resume() const {
    if (process_ == 0 || kill(process_, SIGCONT) != 0) throw Error("the server is not running");
}

void LocalServer::Start() {
    if (process_ != 0) throw Error("the server is running already");
    const std::string port = std::to_string(port_);
    const Path logFile = logFolder_ / "log";
    const pid_t parent = getpid();
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0) throw Error("cannot make a pipe");

    const pid_t child = fork();
    if (child == 0) {
        // Also when the test crashes or is killed.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Copies made by dup2 do not inherit O_CLOEXEC, so these two survive execl while the
        // originals close.
        dup2(output[1], STDOUT_FILENO);
        dup2(open(logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR), STDERR_FILENO);
        // If the parent died before prctl was called, its death signal would never come; the
        // changed parent id reveals that.
        if (getppid() == parent) {
            execl(kProgram, kProgram, "--game", gameFolder_.c_str(), "--data", dataFolder_.c_str(), "--videos",
                  videosFolder_.c_str(), "--port", port.c_str(), nullptr);
        }
        // Unlike exit, this runs none of the exit handlers and flushes none of the buffers copied
        // from the test process.
        _exit(EXIT_FAILURE);
    }
    // While the parent held a writing end, the death of the child would not end the pipe, and
    // ReadLine would wait out its minute.
    close(output[1]);
    const std::string line = ReadLine(output[0]);
    close(output[0]);
    // Checked only here so that both pipe ends are closed first. After a failed fork no writer is
    // left, so ReadLine returns at once.
    if (child < 0) throw Error("cannot start a process");

    process_ = child;
    // A line ending in "localhost:40123" gives 40123. process_ is set before this, so that Stop
    // can end and reap a child that announced something else.
    const auto announced = line.starts_with(kReady) ? ParseNumber<int>(line.substr(kReady.size())) : std::nullopt;
    if (!announced) {
        Stop(SIGKILL);
        throw Error("{} did not start: {}{}", kProgram, line, Log());
    }
    port_ = *announced;
}

}  // namespace reelpath
