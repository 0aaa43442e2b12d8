#include "support/PlaytestProcess.h"

#include <csignal>
#include <regex>
#include <utility>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/system/Parse.h"

extern char** environ;

namespace reelpath {
namespace {

constexpr char kProgram[] = REELPATH_BIN_DIR "/reelpath-playtest";
// Real time for one answer. The program's own waits give up after their game time, which the sanitizers stretch.
constexpr int kPatienceMs = 240'000;
constexpr size_t kLogEndLines = 40;

std::vector<std::string> EnvironmentWith(const std::vector<std::string>& changes) {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view name = std::string_view(*variable).substr(0, std::string_view(*variable).find('='));
        const bool replaced = std::ranges::any_of(
            changes, [&](const std::string& change) { return change.substr(0, change.find('=')) == name; });
        if (!replaced) variables.emplace_back(*variable);
    }
    variables.insert(variables.end(), changes.begin(), changes.end());
    return variables;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// A write into a pipe whose reader has died fails instead of ending this process.
bool WriteAll(int descriptor, std::string_view text) {
    sigset_t pipe;
    sigset_t before;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, &before);
    bool written = true;
    while (written && !text.empty()) {
        const ssize_t count = write(descriptor, text.data(), text.size());
        written = count > 0;
        if (written) text.remove_prefix(count);
    }
    const timespec now{};
    while (sigtimedwait(&pipe, nullptr, &now) == SIGPIPE) {
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return written;
}

}  // namespace

PlaytestProcess::PlaytestProcess(const std::vector<std::string>& arguments,
                                 const std::vector<std::string>& environment) {
    std::vector<std::string> line{kProgram};
    line.insert(line.end(), arguments.begin(), arguments.end());
    std::vector<std::string> variables = EnvironmentWith(environment);
    const std::vector<char*> argv = Pointers(line);
    const std::vector<char*> envp = Pointers(variables);

    const Path logFile = logFolder_ / "log";
    const int log = open(logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR);
    int input[2];
    int output[2];
    if (log < 0 || pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) throw Error("cannot make pipes");

    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child == 0) {
        // Also when the test crashes or is killed.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(input[0], STDIN_FILENO);
        dup2(output[1], STDOUT_FILENO);
        dup2(log, STDERR_FILENO);
        if (getppid() == parent) execve(kProgram, argv.data(), envp.data());
        _exit(EXIT_FAILURE);
    }
    close(input[0]);
    close(output[1]);
    close(log);
    input_ = input[1];
    output_ = output[0];
    if (child < 0) throw Error("cannot start a process");
    process_ = child;
}

PlaytestProcess::~PlaytestProcess() {
    if (process_ != 0) {
        kill(process_, SIGKILL);
        waitpid(process_, nullptr, 0);
    }
    close(input_);
    close(output_);
}

std::string PlaytestProcess::Ask(std::string_view command) {
    if (process_ == 0) throw Error("the game is not running, for \"{}\"", command);
    if (!WriteAll(input_, std::string(command) + "\n"))
        throw Error("the game has gone, at \"{}\"{}", command, LogEnd());
    pollfd wanted{output_, POLLIN, 0};
    for (size_t end = 0; (end = pending_.find('\n')) == std::string::npos;) {
        char chunk[4096];
        const ssize_t count = poll(&wanted, 1, kPatienceMs) > 0 ? read(output_, chunk, sizeof chunk) : -1;
        if (count == -1) throw Error("the game did not answer \"{}\"{}", command, LogEnd());
        if (count == 0) throw Error("the game ended at \"{}\"{}", command, LogEnd());
        pending_.append(chunk, count);
    }
    const size_t end = pending_.find('\n');
    std::string answer = pending_.substr(0, end);
    pending_.erase(0, end + 1);
    return answer;
}

std::string PlaytestProcess::Do(std::string_view command) {
    const std::string answer = Ask(command);
    if (answer == "ok") return "";
    if (answer.starts_with("ok ")) return answer.substr(3);
    throw Error("\"{}\" gave \"{}\"{}", command, answer, LogEnd());
}

void PlaytestProcess::Kill() {
    if (process_ == 0) throw Error("the game is not running");
    kill(process_, SIGKILL);
    int status = 0;
    waitpid(std::exchange(process_, 0), &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "The game had ended by itself:" << LogEnd();
}

std::vector<std::string> PlaytestProcess::Errors() const {
    static const std::regex kError(R"(^\d\d:\d\d:\d\d\.\d{3} (error|critical)\b.*)");
    const std::string log = Log();
    std::vector<std::string> errors;
    for (const std::string_view line : Split(log, '\n')) {
        if (std::regex_match(line.begin(), line.end(), kError)) errors.emplace_back(line);
    }
    return errors;
}

std::string PlaytestProcess::LogEnd() const {
    const std::string log = Log();
    const std::vector<std::string_view> lines = Split(log, '\n');
    std::string end = "\nthe end of its log:";
    for (size_t i = lines.size() > kLogEndLines ? lines.size() - kLogEndLines : 0; i < lines.size(); ++i) {
        end += fmt::format("\n  {}", lines[i]);
    }
    return end;
}

}  // namespace reelpath
