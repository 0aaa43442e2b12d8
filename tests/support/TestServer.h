// A real HTTPS server on loopback that answers as the test scripts it, and records what it was asked.
// A route matches the requests whose path ends with it; the longest wins, and with none the answer is 404.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/http/HttpClient.h"

namespace reelpath {

struct ServerRequest {
    // By a name in any case; none when it is absent.
    std::optional<std::string> Header(std::string_view name) const;

    std::string method;
    std::string path;
    // Without the question mark.
    std::string query;
    // In their order on the wire.
    HttpHeaders headers;
    std::string body;
    // Counts from 1, in the order of connecting.
    int connection = 0;
    bool resumedTlsSession = false;
};

struct ServerReply {
    // Closes the connection in place of an answer.
    static ServerReply Drop() { return {.status = 0}; }

    int status = 200;
    std::string body = {};
    HttpHeaders headers = {};
    // Announces the whole body, but closes the connection after so many bytes of it.
    std::optional<size_t> cutAfterBytes = {};
    // Sends so many bytes of the body, and the rest after ReleaseStalls.
    std::optional<size_t> stallAfterBytes = {};
    // Sends the body in chunks, with no Content-Length.
    bool omitLength = false;
    // Sends the body a byte at a time, one each so often, as a slow or hostile server may.
    std::optional<std::chrono::milliseconds> trickleEvery = {};
};

// The byte counts are places in the file. A range that starts beyond such a place is served as usual.
struct FileOptions {
    // Always answers 200 with the whole file.
    bool ignoreRanges = false;
    // Tells the size neither in Content-Length nor in Content-Range.
    bool omitLength = false;
    // The first reply that gets there loses its connection.
    std::optional<size_t> dropAfterBytes = {};
    // Every reply that gets there waits for ReleaseStalls.
    std::optional<size_t> stallAfterBytes = {};
};

// Keeps one request from being answered. Letting go of it leaves the request waiting.
class HeldReply {
public:
    struct State;

    explicit HeldReply(std::shared_ptr<State> state) : state_(std::move(state)) {}

    bool HasArrived() const;
    // Lets it have the answer that its route gives at that moment, or else `reply`.
    void Release() const;
    void Release(ServerReply reply) const;

private:
    std::shared_ptr<State> state_;
};

class TestServer {
public:
    enum class Scheme { Https, Http };
    // Runs on a thread of the server, one at a time, and must not call the server.
    using Handler = std::function<ServerReply(const ServerRequest&)>;

    explicit TestServer(Scheme scheme = Scheme::Https);
    ~TestServer();

    // "https://localhost:PORT", and then `path` with a slash in front if it has none.
    std::string Url(std::string_view path = "") const;
    // Self-signed, for "localhost" only. All servers of one test program share it.
    Path CertificateFile() const;

    // Each of these three replaces the standing answer of the route.
    void Answer(std::string route, ServerReply reply);
    void AnswerWith(std::string route, Handler handler);
    void ServeFile(std::string route, std::string content, FileOptions options = {});

    // Queued answers go, one to a request, before the standing one.
    void AnswerOnce(std::string route, ServerReply reply);
    // Holds the next request of the route that no earlier Hold takes.
    HeldReply Hold(std::string route);
    // Lets the stalled replies go on, and later ones pass.
    void ReleaseStalls();
    // Closes every open connection, as a server does with idle ones.
    void CloseConnections();
    // While refusing, nothing listens on its port.
    void Refuse();
    void Listen();

    // In the order of their arrival, held ones included.
    std::vector<ServerRequest> Requests(std::string_view route = "") const;

private:
    struct Parts;

    std::unique_ptr<Parts> parts_;
};

}  // namespace reelpath
