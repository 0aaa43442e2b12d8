// The real reelpath-server as a child process. It ends with this object, or with the thread that started it.
#pragma once

#include <string>

#include <sys/types.h>

#include "playtest/TemporaryFolder.h"

namespace reelpath {

class LocalServer {
public:
    // Returns when the server listens, on a free port. Throws an Error with the server's words when it does not.
    LocalServer(Path gameFolder, Path dataFolder, Path videosFolder = Path(REELPATH_GAME_DIR) / "../videos");
    LocalServer(const LocalServer&) = delete;
    ~LocalServer();

    std::string Url() const;
    int Port() const { return port_; }
    Path CertificateFile() const { return dataFolder_ / "cert.pem"; }
    // All that it has written to standard error, in every run.
    std::string Log() const { return ReadFile(logFolder_ / "log"); }

    // With SIGKILL. Fails the test when the server had ended by itself.
    void Kill();
    // Sends the signal and waits for the end; gives the status of waitpid.
    int Stop(int signal);
    // Again, on the same port.
    void Start();
    // Freezes it with SIGSTOP, once every thread has stopped, so that requests wait unread; and lets it go on.
    void Pause() const;
    void Resume() const;

private:
    Path gameFolder_;
    Path dataFolder_;
    Path videosFolder_;
    TemporaryFolder logFolder_;
    int port_ = 0;
    pid_t process_ = 0;
};

}  // namespace reelpath
