// The sockets and TLS under the test server: takes connections on a free loopback port, each on a thread of its own.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

struct ssl_st;
struct ssl_ctx_st;

namespace reelpath {

class LoopbackListener {
public:
    class Connection {
    public:
        // Both give none when the connection ends first. The mark is left out.
        std::optional<std::string> ReadUntil(std::string_view mark);
        std::optional<std::string> Read(size_t count);
        bool Write(std::string_view bytes);

        int Number() const { return number_; }
        bool ResumedTlsSession() const;

    private:
        friend class LoopbackListener;

        bool ReadMore();

        int number_ = 0;
        // -1 once closed; the listener's mutex guards the change.
        int socket_ = -1;
        ssl_st* tls_ = nullptr;
        std::string unread_;
        std::atomic<bool> isReading_ = false;
        std::thread thread_;
    };

    // Returns false to cut the connection off, with no TLS goodbye.
    using Serve = std::function<bool(Connection&)>;

    // Self-signed, for "localhost", in PEM form; made once for the program.
    static std::string Certificate();

    LoopbackListener(bool secure, Serve serve);
    ~LoopbackListener();

    int Port() const { return port_; }
    // Stops listening, so that a client that connects is refused, and the open connections go on. Listen takes the
    // same port again.
    void Refuse();
    void Listen();
    // Returns when the present connections are closed, so `serve` must not be waiting for anything else.
    void CloseConnections();

private:
    void Accept();
    void Run(Connection& connection);

    Serve serve_;
    ssl_ctx_st* tls_ = nullptr;
    int socket_ = -1;
    int port_ = 0;

    std::mutex mutex_;
    std::condition_variable closed_;
    std::list<Connection> connections_;
    std::thread acceptor_;
};

}  // namespace reelpath
