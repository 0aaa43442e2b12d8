/*
 * Stands between the client and the real server and spoils one chosen call. Requests reach Pass,
 * which names them with CallOf, asks TakesTheFault whether this one is to fail, and then forwards
 * it or answers with the fault. A refused connection never gets that far, so OnClientLog follows
 * the client's log and closes and reopens the listener around the call. Both paths share the armed
 * call and the strike flag under one mutex, and a fault strikes once until Arm is called again.
 */
#include "support/FaultGate.h"

#include <memory>
#include <thread>

#include <netinet/in.h>
#include <openssl/ssl.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/http/HttpRules.h"
#include "engine/system/Error.h"
#include "engine/system/Parse.h"

namespace reelpath {
namespace {

constexpr std::string_view kReportPath = "/reportapi/report/manage";
constexpr std::string_view kEventKey = R"("eventName":")";
constexpr int kUnauthorized = 401;
constexpr int kTooManyRequests = 429;
constexpr int kServerError = 500;
constexpr int kExpiredTokenCode = 5;
constexpr int kUnknownCode = 4242;
constexpr size_t kBlock = 16384;
// Waited before the listener changes state, so that connections begun earlier are not caught by
// the change.
constexpr auto kTimeToConnect = std::chrono::milliseconds(100);

bool IsOneOf(const std::string& name, std::initializer_list<const char*> names) {
    return std::ranges::any_of(names, [&](const char* each) { return strcasecmp(name.c_str(), each) == 0; });
}

// One request over a fresh connection, which the server closes after its answer.
class UpstreamExchange {
public:
    UpstreamExchange(int port, const Path& certificate) : context_(SSL_CTX_new(TLS_client_method()), SSL_CTX_free) {
        // Makes the handshake fail unless the server's certificate checks out against the one
        // loaded next.
        SSL_CTX_set_verify(context_.get(), SSL_VERIFY_PEER, nullptr);
        if (SSL_CTX_load_verify_locations(context_.get(), certificate.c_str(), nullptr) != 1) {
            throw Error("cannot read the certificate {}", certificate.string());
        }
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(port));
        if (connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            throw Error("cannot reach the server on port {}", port);
        }
        tls_ = SSL_new(context_.get());
        SSL_set_fd(tls_, socket_);
        SSL_set_tlsext_host_name(tls_, "localhost");
        // The call above only sends the name to the server. This one has the certificate checked
        // for it, which peer verification alone does not do.
        SSL_set1_host(tls_, "localhost");
        if (SSL_connect(tls_) != 1) throw Error("the server's certificate was refused");
    }
    UpstreamExchange(const UpstreamExchange&) = delete;
    // SSL_set_fd leaves the socket with its caller, so freeing the session does not close it and
    // it needs its own close.
    ~UpstreamExchange() {
        if (tls_) SSL_free(tls_);
        close(socket_);
    }

    // Everything that the server sends until it closes the connection.
    std::string Exchange(std::string_view bytes) {
        while (!bytes.empty()) {
            const int count = SSL_write(tls_, bytes.data(), static_cast<int>(bytes.size()));
            if (count <= 0) throw Error("the server stopped reading");
            bytes.remove_prefix(count);
        }
        std::string answer;
        char block[kBlock];
        // Reading ends at a close or an error alike, and what came before is returned. It relies
        // on the request having asked for Connection: close; on a connection kept open this would
        // go on waiting.
        for (int count = 0; (count = SSL_read(tls_, block, sizeof block)) > 0;) answer.append(block, count);
        return answer;
    }

private:
    std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> context_;
    int socket_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    SSL* tls_ = nullptr;
};

// Sends the request again over TLS and parses the raw answer into a reply. It throws when the
// server can't be reached or its answer has no complete head.
ServerReply Forward(const ServerRequest& request, int port, const Path& certificate) {
    std::string head = fmt::format("{} {}{}{} HTTP/1.1\r\nHost: localhost:{}\r\n", request.method, request.path,
                                   request.query.empty() ? "" : "?", request.query, port);
    for (const auto& [name, value] : request.headers) {
        // These three are written anew: Host names the upstream port, Content-Length is counted
        // from the body, and Connection must be close for Exchange to end. Copying them too would
        // send them twice.
        if (name.empty() || IsOneOf(name, {"Host", "Connection", "Content-Length"})) continue;
        head += fmt::format("{}: {}\r\n", name, value);
    }
    head += fmt::format("Content-Length: {}\r\nConnection: close\r\n\r\n", request.body.size());

    const std::string answer = UpstreamExchange(port, certificate).Exchange(head + request.body);
    const size_t end = answer.find("\r\n\r\n");
    if (end == answer.npos) throw Error("the server's answer to {} has no head", request.path);
    const auto lines = Split(std::string_view(answer).substr(0, end), '\n');
    const auto words = SplitWords(lines.front());
    // "HTTP/1.1 200 OK" gives 200 from its second word; a missing or unreadable number gives 0.
    ServerReply reply{.status = words.size() > 1 ? ParseNumber<int>(words[1]).value_or(0) : 0};
    HttpHeaders headers;
    for (size_t line = 1; line < lines.size(); ++line) {
        // Only the first colon separates, so a value such as "10:20:30" stays whole.
        const size_t colon = lines[line].find(':');
        if (colon != std::string_view::npos) {
            headers.emplace_back(Trim(lines[line].substr(0, colon)), Trim(lines[line].substr(colon + 1)));
        }
    }
    const auto length = ContentLength(headers);
    // The body starts after the four bytes of the blank line: a head ending at 100 puts it at 104.
    // Without a Content-Length it runs to the end of the answer.
    reply.body = answer.substr(end + 4, length ? static_cast<size_t>(*length) : std::string::npos);
    // Of the server's headers only this one travels back to the client.
    if (const auto type = FindHeader(headers, "Content-Type")) reply.headers.emplace_back("Content-Type", *type);
    return reply;
}

ServerReply Envelope(int code, std::string_view message) {
    // The message goes in unescaped, so it must hold no quotes or backslashes. The doubled braces
    // print as single ones.
    return {.body = fmt::format(R"({{"code":{},"message":"{}","data":null}})", code, message)};
}

// The address of a request in a line of the client's log, with what follows it.
std::optional<std::string_view> AfterUrl(std::string_view line) {
    const size_t url = line.find("url:");
    if (url == line.npos) return std::nullopt;
    return line.substr(url + 4);
}

std::string_view PathOf(std::string_view url) {
    const size_t origin = url.find("://");
    const size_t path = url.find('/', origin == url.npos ? 0 : origin + 3);
    if (path == url.npos) return {};
    url.remove_prefix(path);
    return url.substr(0, url.find_first_of("? "));
}

}  // namespace

std::string_view FaultName(Fault fault) {
    switch (fault) {
        case Fault::Refused: return "Refused";
        case Fault::Cut: return "Cut";
        case Fault::Unauthorized: return "Unauthorized";
        case Fault::TooManyRequests: return "TooManyRequests";
        case Fault::ServerError: return "ServerError";
        case Fault::Garbage: return "Garbage";
        case Fault::ExpiredToken: return "ExpiredToken";
        case Fault::UnknownCode: return "UnknownCode";
        case Fault::Late: return "Late";
    }
    return "?";
}

// Reports share one path, so the event name is added to tell them apart: a body with
// "eventName":"login" gives "/reportapi/report/manage#login". Requests and log lines both pass
// through here, which lets their names be compared with the armed call.
std::string FaultGate::CallOf(std::string_view path, std::string_view body) {
    if (path != kReportPath) return std::string(path);
    const size_t event = body.find(kEventKey);
    if (event == body.npos) return std::string(path);
    const std::string_view name = body.substr(event + kEventKey.size());
    return fmt::format("{}#{}", path, name.substr(0, name.find('"')));
}

FaultGate::FaultGate(std::string upstream, Path upstreamCertificate)
    : upstream_(std::move(upstream)), upstreamCertificate_(std::move(upstreamCertificate)) {
    front_.AnswerWith("", [this](const ServerRequest& request) { return Pass(request); });
}

// Runs before the members are destroyed, so replies held back by Late are let go while the front
// server still exists.
FaultGate::~FaultGate() {
    ReleaseLate();
}

// The call must be spelled as CallOf gives it. Arming again clears the strike, but the list of
// calls keeps growing.
void FaultGate::Arm(std::string call, Fault fault) {
    const std::scoped_lock lock(mutex_);
    armedCall_ = std::move(call);
    fault_ = fault;
    isArmed_ = true;
    hasStruck_ = false;
}

bool FaultGate::HasStruck() const {
    const std::scoped_lock lock(mutex_);
    return hasStruck_;
}

std::vector<std::string> FaultGate::Calls() const {
    const std::scoped_lock lock(mutex_);
    return calls_;
}

void FaultGate::ReleaseLate() {
    front_.ReleaseStalls();
}

// Expects the client's log lines as they are written. For Refused, the line that announces the
// armed call closes the listener, and the line with its outcome reopens it and counts as the
// strike. Other faults are left to Pass.
void FaultGate::OnClientLog(std::string_view line) {
    const auto rest = AfterUrl(line);
    if (!rest) return;
    const size_t data = rest->find(" data:");
    const std::string_view path = PathOf(*rest);
    if (path.empty()) return;
    const std::string call = CallOf(path, data == rest->npos ? "" : rest->substr(data));
    const bool isSending = line.starts_with("Post url:") || line.starts_with("Get url:");

    const std::scoped_lock lock(mutex_);
    if (!isArmed_ || fault_ != Fault::Refused || hasStruck_) return;
    // The lock is held through the wait, so a request already at the gate stays in TakesTheFault
    // until the listener has been closed.
    if (isSending && call == armedCall_ && !isRefusing_) {
        // Not yet handed to the client's thread: those sent before it have had the time to connect.
        std::this_thread::sleep_for(kTimeToConnect);
        isRefusing_ = true;
        front_.Refuse();
    } else if (isSending && isRefusing_) {
        // Another request, not yet handed to the client's thread: the refused one has had the time to connect.
        std::this_thread::sleep_for(kTimeToConnect);
        isRefusing_ = false;
        front_.Listen();
    } else if (!isSending && isRefusing_ && armedCall_.starts_with(path)) {
        hasStruck_ = true;
        isRefusing_ = false;
        front_.Listen();
    } else if (!isSending && armedCall_.starts_with(path)) {
        hasStruck_ = true;
    }
}

bool FaultGate::TakesTheFault(const std::string& call) {
    const std::scoped_lock lock(mutex_);
    // Recorded before any check, so Calls lists spoiled requests as well as forwarded ones, but
    // not a refused one, which never arrives.
    calls_.push_back(call);
    // Refused is struck from the client's log, so a request that does get here under it is passed
    // on.
    if (!isArmed_ || hasStruck_ || call != armedCall_ || fault_ == Fault::Refused) return false;
    hasStruck_ = true;
    return true;
}

ServerReply FaultGate::Pass(const ServerRequest& request) {
    const bool fails = TakesTheFault(CallOf(request.path, request.body));
    // Only the port of the upstream is used, since Forward connects to the local machine. Text
    // without a colon is read whole, because npos + 1 wraps to 0, and an unreadable port becomes
    // 0.
    const int port = ParseNumber<int>(upstream_.substr(upstream_.rfind(':') + 1)).value_or(0);
    const auto passOn = [&] {
        ServerReply reply = Forward(request, port, upstreamCertificate_);
        // No connection waits in the client's pool, so that each request connects anew and can be refused.
        reply.headers.emplace_back("Connection", "close");
        return reply;
    };
    if (!fails) return passOn();

    ServerReply reply;
    switch (fault_) {
        case Fault::Refused: return passOn();
        // Cut and Late forward the request first, so the server has carried it out by the time the
        // client misses the answer. The faults answered here never reach the server.
        case Fault::Cut:
            reply = passOn();
            // Rounds down: of 101 bytes the client gets 50.
            reply.cutAfterBytes = reply.body.size() / 2;
            return reply;
        case Fault::Unauthorized: reply = {.status = kUnauthorized, .body = "signed out"}; break;
        case Fault::TooManyRequests: reply = {.status = kTooManyRequests, .body = "slow down"}; break;
        case Fault::ServerError: reply = {.status = kServerError, .body = "it broke"}; break;
        // Neither JSON nor valid UTF-8, as the byte fe never occurs in it. The status is left at
        // its default, so only the body gives the fault away.
        case Fault::Garbage: reply = {.body = "<html>\x01\xfe not json"}; break;
        case Fault::ExpiredToken: reply = Envelope(kExpiredTokenCode, "token expired"); break;
        case Fault::UnknownCode: reply = Envelope(kUnknownCode, "no words for this"); break;
        case Fault::Late:
            reply = passOn();
            // Held before its first byte until ReleaseLate or the destructor lets it go.
            reply.stallAfterBytes = 0;
            return reply;
    }
    reply.headers.emplace_back("Connection", "close");
    return reply;
}

}  // namespace reelpath
