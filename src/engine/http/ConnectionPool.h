// What all transfers share: the open connections, the TLS sessions and the certificate policy.
// One thread at a time may use it, except for Wake.
#pragma once

#include <chrono>
#include <optional>
#include <set>
#include <string>

#include <curl/curl.h>

#include "engine/http/HttpClient.h"

namespace reelpath {

class ConnectionPool {
public:
    struct Outcome {
        CURL* handle;
        CURLcode code;
    };

    // Throws an Error when the certificate cannot be read.
    explicit ConnectionPool(const HttpOptions& options);
    ConnectionPool(const ConnectionPool&) = delete;
    ~ConnectionPool();

    const HttpOptions& Options() const { return options_; }

    // Gives the handle the shared settings and starts it.
    void Add(CURL* handle);
    void Remove(CURL* handle);

    // Moves what can be moved without waiting.
    void Perform();
    std::optional<Outcome> TakeOutcome();
    // Until a connection has news, Wake is called or the time is up.
    void Wait(std::chrono::milliseconds limit);
    void Wake();

    // Whether the server has spoken on the idle connection from that port, which can only be its goodbye.
    bool IsClosing(int localPort) const;

private:
    static int OnSocketOpened(void* pool, curl_socket_t socket, curlsocktype);
    static int CloseSocket(void* pool, curl_socket_t socket);

    HttpOptions options_;
    // In PEM form: those that are not in the system's hashed folder.
    std::string certificates_;
    std::set<curl_socket_t> sockets_;
    CURLM* multi_ = nullptr;
    CURLSH* share_ = nullptr;
};

}  // namespace reelpath
