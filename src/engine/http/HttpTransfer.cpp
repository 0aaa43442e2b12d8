/*
 * Drives one request through libcurl, over redirects and a possible second connection, until OnEnd
 * tells the outcome. Tend starts it when its delay is over, resumes it after a pause and enforces
 * the time limits. In between, libcurl calls MaySend before sending, TakeHeaderLine for each line
 * of the head and TakeBody for the body, which pass the final reply on to OnHead and OnBody.
 * Complete then chooses between another attempt and the end. What belongs to one attempt lives in
 * attempt_, while the count of redirects and the reply limit span them all.
 */
#include "engine/http/HttpTransfer.h"

#include "engine/http/HttpRules.h"
#include "engine/system/Error.h"
#include "engine/system/Parse.h"

namespace reelpath {
namespace {

using Method = HttpRequest::Method;
using std::chrono::steady_clock;

constexpr int kMaxRedirects = 8;
// The body of a redirect is read only to keep its connection.
constexpr size_t kMaxSkippedBytes = 64 << 10;
constexpr char kLostConnection[] = "the connection was lost before the reply was whole";
// TakeHeaderLine's limit for the whole head and libcurl's limit for a line must agree, or the
// message with the size in KB would be wrong for one of them.
static_assert(kMaxHeadBytes == CURL_MAX_HTTP_HEADER);

std::string HeadTooLarge() {
    return fmt::format("a reply header over {} KB", kMaxHeadBytes / 1024);
}

// libcurl's detailed text is passed on only where it cannot quote the address or the reply.
HttpFailure Describe(CURLcode code, const char* detail, bool hasHead) {
    using enum HttpFailureKind;
    // The buffer stays empty when libcurl has nothing more precise to say.
    const char* text = *detail ? detail : curl_easy_strerror(code);
    switch (code) {
        // What libcurl says of a header line longer than it holds; nothing else of a reply is held by it.
        case CURLE_OUT_OF_MEMORY:
            // Before the head is complete this means a line that is too long; after it, the code
            // is taken at its word.
            if (!hasHead) return {HeadTooLarge(), false, Unreadable};
            return {curl_easy_strerror(code)};
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE:
        case CURLE_RECV_ERROR:
        // Marked as transient, the second field, which lets HttpStream ask for the range again.
        case CURLE_SEND_ERROR: return {kLostConnection, true, Lost};
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
        case CURLE_SSL_CONNECT_ERROR: return {text, true, Unreachable};
        case CURLE_PEER_FAILED_VERIFICATION: return {text, false, Untrusted};
        // The stall and reply limits are kept by Tend, which words its own failures.
        case CURLE_OPERATION_TIMEDOUT: return {"connecting timed out", false, Unreachable};
        // Only http and https addresses reach libcurl, so this one tells of a reply without a status line.
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_BAD_CONTENT_ENCODING: return {text, false, Unreadable};
        default: return {curl_easy_strerror(code)};
    }
}

HttpFailure RefusalOf(const std::exception& error) {
    const bool isUnreadable = dynamic_cast<const UnreadableReply*>(&error) != nullptr;
    return {error.what(), false, isUnreadable ? HttpFailureKind::Unreadable : HttpFailureKind::Other};
}

// Value must be the very type that libcurl writes for this item, such as long or curl_off_t; a
// smaller one would be written past its end.
template <class Value>
Value Info(CURL* handle, CURLINFO what) {
    Value value{};
    curl_easy_getinfo(handle, what, &value);
    return value;
}

}  // namespace

// Until the transfer begins, deadline_ is the time to start; from then on NoteMovement uses it as
// the stall limit.
HttpTransfer::HttpTransfer(HttpRequest request, std::chrono::milliseconds delay)
    : request_(std::move(request)), deadline_(steady_clock::now() + delay) {}

void HttpTransfer::Tend(ConnectionPool& pool) {
    // Set before anything else, as closing, beginning and renewing the limits all go through the
    // pool.
    pool_ = &pool;
    if (cancelWanted_) Close();
    if (phase_ == Phase::Waiting && steady_clock::now() >= deadline_) Begin(false);

    // The phase is tested first, so a wish to resume that comes before the pause has been noted is
    // kept for the next call.
    if (phase_ == Phase::Paused && resumeWanted_.exchange(false)) {
        // Has to come before curl_easy_pause, which may deliver the held bytes at once. If these
        // are refused again, TakeBody sets Paused and the check below leaves it so.
        phase_ = Phase::Moving;
        NoteMovement();
        // It waited for its reader, not for the server.
        RenewReplyLimit();
        if (const CURLcode code = curl_easy_pause(handle_, CURLPAUSE_CONT)) Complete(code);
    }

    if (phase_ != Phase::Moving) return;
    // No callback here tells of bytes sent, so a change in libcurl's counter is what shows that an
    // upload is alive.
    const auto uploaded = Info<curl_off_t>(handle_, CURLINFO_SIZE_UPLOAD_T);
    if (std::exchange(attempt_.uploadedBytes, uploaded) != uploaded) NoteMovement();
    if (steady_clock::now() >= deadline_) return End(HttpFailure{"the transfer stalled", false, HttpFailureKind::Lost});
    if (steady_clock::now() >= replyDeadline_) {
        const std::chrono::duration<double> limit = pool.Options().replyTimeout;
        End(HttpFailure{fmt::format("no whole reply within {:g} s", limit.count()), false, HttpFailureKind::Lost});
    }
}

// While it connects, is paused or is over, no limit of this class applies, and the result is the
// farthest time there is.
HttpTransfer::Time HttpTransfer::NextDeadline() const {
    if (phase_ == Phase::Moving) return std::min(deadline_, replyDeadline_);
    return phase_ == Phase::Waiting ? deadline_ : Time::max();
}

void HttpTransfer::TakePiece(size_t bytes) {
    pieceBytes_ += bytes;
    if (pieceBytes_ < kPieceBytes) return;
    // Keeps the remainder: if a piece were 100 bytes, 250 arriving at once would renew the limit
    // and count 50 towards the next piece.
    pieceBytes_ %= kPieceBytes;
    RenewReplyLimit();
}

void HttpTransfer::RenewReplyLimit() {
    replyDeadline_ = steady_clock::now() + pool_->Options().replyTimeout;
}

void HttpTransfer::Begin(bool onFreshConnection) {
    // The old handle writes into attempt_.detail, so it must be gone before attempt_ is reset.
    Disconnect();
    attempt_ = {};
    phase_ = Phase::Connecting;
    try {
        const HttpOrigin origin = HttpOrigin::Of(request_.url);
        CheckHeaders(request_.headers);

        handle_ = curl_easy_init();
        curl_easy_setopt(handle_, CURLOPT_URL, request_.url.c_str());
        if (origin.IsLoopback()) curl_easy_setopt(handle_, CURLOPT_PROXY, "");
        // Otherwise a proxy's answer to CONNECT would reach HeaderCallback and be taken for the
        // head of the reply.
        curl_easy_setopt(handle_, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
        curl_easy_setopt(handle_, CURLOPT_FRESH_CONNECT, long{onFreshConnection});
        curl_easy_setopt(handle_, CURLOPT_ERRORBUFFER, attempt_.detail);
        // Called when a connection is ready and nothing has been sent on it yet, the last moment
        // at which a POST can still be held back.
        curl_easy_setopt(handle_, CURLOPT_PREREQFUNCTION, ConnectedCallback);
        curl_easy_setopt(handle_, CURLOPT_PREREQDATA, this);
        curl_easy_setopt(handle_, CURLOPT_HEADERFUNCTION, HeaderCallback);
        curl_easy_setopt(handle_, CURLOPT_HEADERDATA, this);
        curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, BodyCallback);
        curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);
        SetMethodAndHeaders();
        pool_->Add(handle_);
    } catch (const Error& error) {
        End(HttpFailure{error.what()});
    }
}

void HttpTransfer::SetMethodAndHeaders() {
    const auto addLine = [&](const std::string& line) { headerLines_ = curl_slist_append(headerLines_, line.c_str()); };
    // To libcurl, "Name;" is an empty header and "Name:" the wish to have none.
    for (const auto& [name, value] : request_.headers) addLine(Trim(value).empty() ? name + ";" : name + ": " + value);
    // libcurl adds these two to a POST by itself; a name without a value stops that, unless the
    // caller has set the header.
    for (const std::string name : {"Content-Type", "Expect"}) {
        if (!FindHeader(request_.headers, name)) addLine(name + ":");
    }

    const bool isGetWithBody = request_.method == Method::Get && !request_.body.empty();
    if (request_.method == Method::Head) curl_easy_setopt(handle_, CURLOPT_NOBODY, 1L);
    if (request_.method == Method::Post || isGetWithBody) {
        // Without the size libcurl would measure the body as a C string and cut it at a null byte.
        curl_easy_setopt(handle_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
        // libcurl keeps the pointer and makes no copy, so request_.body must not change while the
        // transfer runs.
        curl_easy_setopt(handle_, CURLOPT_POSTFIELDS, request_.body.data());
    }
    if (isGetWithBody) {
        // The body above turns the request into a POST, and this puts GET back into the request
        // line.
        curl_easy_setopt(handle_, CURLOPT_CUSTOMREQUEST, "GET");
        // Some servers leave such a body unread, and take it for the start of the next request.
        curl_easy_setopt(handle_, CURLOPT_FORBID_REUSE, 1L);
        addLine("Connection: close");
    }
    curl_easy_setopt(handle_, CURLOPT_HTTPHEADER, headerLines_);
}

// The order matters: when a callback stops the transfer, libcurl reports only a general error, so
// the reason noted in attempt_ is looked at before the code. A redirect is followed even if its
// body broke off, since its head is all that is needed.
void HttpTransfer::Complete(CURLcode code) {
    if (attempt_.metClosingConnection) {
        // On a fresh connection the check for a closing one does not apply, so this cannot repeat.
        Begin(true);
    } else if (attempt_.refusal) {
        End(*attempt_.refusal);
    } else if (attempt_.isRedirect) {
        FollowRedirect();
    } else if (code != CURLE_OK) {
        End(Describe(code, attempt_.detail, attempt_.hasHead));
    } else if (!attempt_.hasHead) {
        End(HttpFailure{kLostConnection, true, HttpFailureKind::Lost});
    } else {
        End(std::nullopt);
    }
}

void HttpTransfer::FollowRedirect() {
    try {
        // Eight redirects are followed; the ninth ends the transfer.
        if (++redirects_ > kMaxRedirects) throw Error("too many redirects");
        const char* location = Info<const char*>(handle_, CURLINFO_REDIRECT_URL);
        if (!location) throw Error("a redirect could not be read");
        // The location belongs to the handle, so it has to be used before Begin discards that
        // handle.
        request_ = Redirected(request_, attempt_.status, location);
    } catch (const Error& error) {
        return End(HttpFailure{error.what()});
    }
    Begin(false);
}

void HttpTransfer::End(const std::optional<HttpFailure>& failure) {
    // The handle is released before OnEnd runs, so no callback can follow it. A cancelled transfer
    // ends silently.
    Close();
    if (!cancelWanted_) OnEnd(failure);
}

void HttpTransfer::Close() {
    Disconnect();
    phase_ = Phase::Over;
}

void HttpTransfer::Disconnect() {
    // May be called at any time, also before the first attempt or twice in a row.
    if (!handle_) return;
    // libcurl wants a handle taken out of its pool before cleanup, and the header list may be
    // freed only once the handle that uses it is gone.
    pool_->Remove(handle_);
    curl_easy_cleanup(std::exchange(handle_, nullptr));
    curl_slist_free_all(std::exchange(headerLines_, nullptr));
}

void HttpTransfer::NoteMovement() {
    deadline_ = steady_clock::now() + pool_->Options().stallTimeout;
}

// When a reused connection dies with no answer, libcurl sends the request again on another. The server may have acted
// on a POST, so that is refused here. libcurl also takes a TLS connection for alive while the server's goodbye lies
// unread in it; a POST leaves such a connection before it sends anything.
bool HttpTransfer::MaySend(int localPort) {
    if (request_.method == Method::Post) {
        // A second call within one attempt means that libcurl is about to send the same POST
        // again.
        if (attempt_.wasSent) {
            attempt_.refusal = HttpFailure{kLostConnection, false, HttpFailureKind::Lost};
            return false;
        }
        // No new connection was made for this transfer, so it runs on one left from an earlier
        // request.
        const bool isReused = Info<long>(handle_, CURLINFO_NUM_CONNECTS) == 0;
        attempt_.metClosingConnection = isReused && pool_->IsClosing(localPort);
        if (attempt_.metClosingConnection) return false;
    }
    attempt_.wasSent = true;
    phase_ = Phase::Moving;
    NoteMovement();
    // Set only by the first request sent, so redirects do not win more time.
    if (replyDeadline_ == Time::max()) RenewReplyLimit();
    return true;
}

void HttpTransfer::TakeHeaderLine(std::string_view line) {
    NoteMovement();
    // After the head only trailers can come, and they are ignored.
    if (attempt_.hasHead) return;
    attempt_.headBytes += line.size();
    if (attempt_.headBytes > kMaxHeadBytes) throw UnreadableReply("{}", HeadTooLarge());
    // A status line may hold a colon in its reason phrase and must not become a header.
    if (const size_t colon = line.find(':'); colon != line.npos && !line.starts_with("HTTP/")) {
        attempt_.headers.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
    }
    if (line != "\r\n" && line != "\n") return;

    attempt_.status = static_cast<int>(Info<long>(handle_, CURLINFO_RESPONSE_CODE));
    // A 1xx reply is only interim: its headers are dropped and the next head is awaited, while
    // headBytes goes on counting.
    attempt_.hasHead = attempt_.status >= 200;
    if (!attempt_.hasHead) return attempt_.headers.clear();
    // Without a Location there is nowhere to go, so such a reply is passed on like any other.
    attempt_.isRedirect = IsRedirect(attempt_.status) && FindHeader(attempt_.headers, "Location");
    if (!attempt_.isRedirect) OnHead(attempt_.status, attempt_.headers);
}

size_t HttpTransfer::TakeBody(std::string_view bytes) {
    // libcurl may hand over a body that no status line came before.
    if (!attempt_.hasHead) throw UnreadableReply("the reply is malformed");
    if (attempt_.isRedirect) {
        attempt_.skippedBytes += bytes.size();
        if (attempt_.skippedBytes > kMaxSkippedBytes) throw Error("a redirect is too large");
    } else if (!OnBody(bytes)) {
        // With this phase Tend checks neither limit, so a slow reader does not make the transfer
        // fail. libcurl keeps the bytes and offers them again later.
        phase_ = Phase::Paused;
        return CURL_WRITEFUNC_PAUSE;
    }
    NoteMovement();
    return bytes.size();
}

int HttpTransfer::ConnectedCallback(void* self, char*, char*, int, int localPort) {
    return static_cast<HttpTransfer*>(self)->MaySend(localPort) ? CURL_PREREQFUNC_OK : CURL_PREREQFUNC_ABORT;
}

// Exceptions must not pass through libcurl's C code, so they are stored as the refusal that
// Complete reports. Any return value other than the size stops the transfer.
size_t HttpTransfer::HeaderCallback(char* data, size_t, size_t size, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    try {
        if (transfer.cancelWanted_) return CURL_WRITEFUNC_ERROR;
        transfer.TakeHeaderLine({data, size});
        return size;
    } catch (const std::exception& error) {
        transfer.attempt_.refusal = RefusalOf(error);
        return CURL_WRITEFUNC_ERROR;
    }
}

size_t HttpTransfer::BodyCallback(char* data, size_t, size_t size, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    try {
        // Bytes that come after a cancel are not passed on to OnBody.
        return transfer.cancelWanted_ ? CURL_WRITEFUNC_ERROR : transfer.TakeBody({data, size});
    } catch (const std::exception& error) {
        transfer.attempt_.refusal = RefusalOf(error);
        return CURL_WRITEFUNC_ERROR;
    }
}

}  // namespace reelpath
