// While it lives, a write that would make a file of this process larger than a few bytes fails, as on a disk that is
// full. It works for root too, and touches no other process.
#pragma once

#include <csignal>

#include <sys/resource.h>

namespace reelpath {

class FullDisk {
public:
    static constexpr rlim_t kRoom = 16;

    FullDisk() {
        // Without this the kernel ends the process at the first write past the limit.
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        rlimit full = before_;
        full.rlim_cur = kRoom;
        setrlimit(RLIMIT_FSIZE, &full);
    }
    FullDisk(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signal_);
    }

private:
    rlimit before_{};
    void (*signal_)(int) = nullptr;
};

}  // namespace reelpath
