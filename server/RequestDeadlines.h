// Shuts a connection whose request is overdue. The library's time-outs count from one byte to the next, so a client
// that trickles its header a line at a time would otherwise keep its connection, and its thread, for ever.
//
// The clock of a connection runs while the server waits for a request (its TLS handshake included) and stops while
// a handler answers it. Every member but the constructor runs on the thread of the connection concerned, which
// carries that connection through its whole life.
#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

struct crypto_ex_data_st;
struct ssl_ctx_st;
struct ssl_st;

namespace reelpath {

class RequestDeadlines {
public:
    using Clock = std::chrono::steady_clock;

    // Watches every TLS connection of that context from its first handshake step to its end, which must have sent
    // its first request whole within `firstRequest`.
    RequestDeadlines(ssl_ctx_st* context, Clock::duration firstRequest);
    RequestDeadlines(const RequestDeadlines&) = delete;
    ~RequestDeadlines();

    // For the connection of the calling thread; nothing outside of one.
    static void AllowUntil(Clock::duration fromNow);
    static void StopTheClock();

private:
    struct Watched {
        int socket;
        Clock::time_point deadline;
    };

    static void OnTlsEvent(const ssl_st* tls, int where, int result);
    static void OnTlsFree(void* parent, void* pointer, crypto_ex_data_st* data, int index, long argument,
                          void* context);

    void Watch(ssl_st* tls);
    void Forget(ssl_st* tls);
    void SetDeadline(ssl_st* tls, Clock::time_point deadline);
    void Patrol();

    Clock::duration firstRequest_;
    std::mutex mutex_;
    std::condition_variable stopping_;
    bool isStopping_ = false;
    std::map<const ssl_st*, Watched> watched_;
    std::thread patrol_;
};

}  // namespace reelpath
