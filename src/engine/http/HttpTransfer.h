// One request on its way, through any redirects. A subclass takes the reply; all of it runs on the worker's thread.
#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/http/ConnectionPool.h"
#include "engine/system/Error.h"

namespace reelpath {

struct HttpFailure {
    std::string reason;
    // The connection could not be made or was lost, so another try may do better.
    bool isTransient = false;
    HttpFailureKind kind = HttpFailureKind::Other;
};

// Thrown while a reply is taken, for bytes that make no reply that can be read.
class UnreadableReply : public Error {
public:
    using Error::Error;
};

class HttpTransfer {
public:
    using Time = std::chrono::steady_clock::time_point;

    explicit HttpTransfer(HttpRequest request, std::chrono::milliseconds delay = {});
    virtual ~HttpTransfer() = default;

protected:
    // Of a reply that may be long: each kPieceBytes that arrive give it the whole of HttpOptions::replyTimeout again,
    // which asks of the server no more than a stream's ranges do.
    static constexpr size_t kPieceBytes = 2 << 20;
    void TakePiece(size_t bytes);

    // These two may throw, which fails the transfer with that message.
    virtual void OnHead(int status, const HttpHeaders& headers) = 0;
    // False pauses the transfer; the same bytes come again once it is resumed.
    virtual bool OnBody(std::string_view bytes) = 0;
    // Comes once, unless the transfer is cancelled.
    virtual void OnEnd(const std::optional<HttpFailure>& failure) = 0;

private:
    friend class HttpWorker;

    enum class Phase { Waiting, Connecting, Moving, Paused, Over };

    // What belongs to one try at one address.
    struct Attempt {
        int status = 0;
        HttpHeaders headers;
        bool hasHead = false;
        bool isRedirect = false;
        size_t skippedBytes = 0;
        size_t headBytes = 0;
        curl_off_t uploadedBytes = 0;
        bool wasSent = false;
        bool metClosingConnection = false;
        std::optional<HttpFailure> refusal;
        char detail[CURL_ERROR_SIZE] = {};
    };

    // Starts, resumes or ends the transfer as is due.
    void Tend(ConnectionPool& pool);
    Time NextDeadline() const;
    void Complete(CURLcode code);
    void Close();

    void Begin(bool onFreshConnection);
    void SetMethodAndHeaders();
    void FollowRedirect();
    void End(const std::optional<HttpFailure>& failure);
    void Disconnect();
    void NoteMovement();
    void RenewReplyLimit();

    bool MaySend(int localPort);
    void TakeHeaderLine(std::string_view line);
    size_t TakeBody(std::string_view bytes);

    static int ConnectedCallback(void* self, char*, char*, int, int localPort);
    static size_t HeaderCallback(char* data, size_t, size_t size, void* self);
    static size_t BodyCallback(char* data, size_t, size_t size, void* self);

    std::atomic<bool> cancelWanted_ = false;
    std::atomic<bool> resumeWanted_ = false;

    HttpRequest request_;
    Phase phase_ = Phase::Waiting;
    // While waiting, when to begin; while moving, when it counts as stalled.
    Time deadline_;
    // Set when the request is first sent; redirects and second tries do not renew it.
    Time replyDeadline_ = Time::max();
    int redirects_ = 0;
    size_t pieceBytes_ = 0;
    Attempt attempt_;
    ConnectionPool* pool_ = nullptr;
    CURL* handle_ = nullptr;
    curl_slist* headerLines_ = nullptr;
};

}  // namespace reelpath
