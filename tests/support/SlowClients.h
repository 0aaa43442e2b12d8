// A flood of clients that open connections to a loopback port and then hold them: some finish the TLS handshake and
// send a request's header a line at a time, some do so after a first request has been answered, some send nothing at
// all, and some stop halfway through the handshake.
#pragma once

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

struct ssl_st;
struct ssl_ctx_st;

namespace reelpath {

class SlowClients {
public:
    struct Counts {
        int trickling = 0;
        int tricklingAfterAReply = 0;
        int silent = 0;
        int halfShaken = 0;
    };

    // Returns when every connection is open; the trickling ones send a line every `interval` from then on.
    SlowClients(int port, Counts counts, std::chrono::milliseconds interval = std::chrono::seconds(2));
    SlowClients(const SlowClients&) = delete;
    // Closes whatever the server left open.
    ~SlowClients();

    int Count() const { return static_cast<int>(peers_.size()); }
    // Those that the server has closed by now.
    int ClosedByServer() const;
    // Gives ClosedByServer once it reaches Count, or at the bound.
    int WaitForTheServerToCloseThem(std::chrono::milliseconds bound) const;

private:
    struct Peer {
        int socket = -1;
        // Only for the trickling ones.
        ssl_st* tls = nullptr;
    };

    void Trickle(std::chrono::milliseconds interval);

    ssl_ctx_st* context_ = nullptr;
    std::vector<Peer> peers_;
    std::atomic<bool> isStopping_ = false;
    std::thread trickler_;
};

}  // namespace reelpath
