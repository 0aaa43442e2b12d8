// HTTP and HTTPS for calls, downloads and video alike: one worker thread, one pool of connections and one certificate
// policy. Certificates and host names are always checked.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/system/ByteStream.h"
#include "engine/system/Files.h"
#include "engine/system/Service.h"
#include "engine/system/Signal.h"

namespace reelpath {

class HttpWorker;

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpOptions {
    // One more trusted certificate, besides the system's.
    Path caFile = {};
    std::chrono::milliseconds connectTimeout = std::chrono::seconds(10);
    // For a transfer on which nothing moves.
    std::chrono::milliseconds stallTimeout = std::chrono::seconds(20);
    // From sending a request to the last byte of its reply, so that a reply that trickles in cannot hold it for ever.
    // A file that goes to disk, and a stream that waits for its reader, earn it anew for each piece they take.
    std::chrono::milliseconds replyTimeout = std::chrono::seconds(60);
    // Of a reply that is kept in memory.
    size_t maxBodySize = 32 << 20;
};

struct HttpRequest {
    enum class Method { Get, Post, Head };

    Method method = Method::Get;
    std::string url = {};
    // Sent in this order.
    HttpHeaders headers = {};
    // A GET may have one too.
    std::string body = {};
    // When set, the body of a 2xx reply goes to this file as it arrives, and not to memory.
    Path saveTo = {};
};

// What kept a request from a whole reply of status 2xx, in the terms of what a person waiting for it can do.
enum class HttpFailureKind {
    None,
    // A whole reply came, with another status.
    Status,
    // No connection: no such host, nothing listening, or no secure connection in time.
    Unreachable,
    // The server's certificate, or the name that it is for, did not pass the check.
    Untrusted,
    // The connection broke, or stood still, before the reply was whole.
    Lost,
    // What came is no reply that can be taken: malformed, or larger than is kept.
    Unreadable,
    // The request itself, a redirect, or the file that the reply goes to.
    Other,
};

struct HttpResponse {
    // The reply is whole and its status 2xx.
    bool Succeeded() const { return error.empty(); }
    // By a name in any case; none when it is absent.
    std::optional<std::string> Header(std::string_view name) const;

    // 0 when no whole reply came.
    int status = 0;
    // What went wrong, be it the connection or the status; empty on success.
    std::string error;
    HttpFailureKind failure = HttpFailureKind::None;
    HttpHeaders headers;
    std::string body;
};

// Watches a request that is under way. Letting go of it leaves the request running.
class HttpCall {
public:
    struct State;

    HttpCall() = default;
    explicit HttpCall(std::shared_ptr<State> state) : state_(std::move(state)) {}

    // From 0 to 1; 0 while the size is unknown.
    float Progress() const;
    // Ends the request; its callback will not come.
    void Cancel() const;

private:
    std::shared_ptr<State> state_;
};

class HttpClient : public Service<HttpClient> {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    // `assetsFolder` is the read-only folder of ProbeAsset. Throws an Error when the certificate cannot be read.
    HttpClient(const HttpOptions& options, Path assetsFolder);
    ~HttpClient();

    // The callback comes once, on the main thread, in a later frame.
    HttpCall Send(HttpRequest request, Callback done);

    // Whether every call has had its callback.
    bool IsIdle() const;

    // For the end of the program: blocks until the requests under way are over, or the time is up.
    void Linger(std::chrono::milliseconds longest) const;

    // Tells, in a later frame like any reply, whether a file of that relative name is in the read-only assets folder.
    void ProbeAsset(std::string_view name, std::function<void(bool)> done);

    // Starts fetching at once and reads a bounded way ahead. The stream must be gone before this client is.
    std::shared_ptr<ByteStream> OpenStream(const std::string& url);

private:
    bool IsWaiting() const;

    Path assetsFolder_;
    std::vector<std::shared_ptr<HttpCall::State>> calls_;
    Subscription busyWatch_;
    std::unique_ptr<HttpWorker> worker_;
};

}  // namespace reelpath
