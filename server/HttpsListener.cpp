#include "HttpsListener.h"

#include <system_error>
#include <utility>

#include <fmt/core.h>

#include "ConnectionThreads.h"

namespace reelpath {
namespace {

using httplib::Request;
using httplib::Response;
using HandlerResponse = httplib::Server::HandlerResponse;

constexpr char kLoopback[] = "127.0.0.1";
constexpr size_t kMaxBodySize = 1 << 20;
// An open connection holds its thread even while it is idle, so each has one; the deadlines below free them soon.
constexpr size_t kMaxConnections = 1000;
// For the next request's first byte, after a reply.
constexpr int kKeepAliveSeconds = 5;
constexpr size_t kRequestsPerConnection = 10000;
// For the whole of the TLS handshake and a request's header, counted from the connection's start or from the end of
// the keep-alive wait, enough for a slow phone network or a hundred handshakes on a loaded machine; and then for the
// body.
constexpr auto kHeaderTime = std::chrono::seconds(10);
constexpr auto kBodyTime = std::chrono::seconds(10);

constexpr int kBadRequest = 400;
constexpr int kLengthRequired = 411;
constexpr int kUnsupportedMediaType = 415;

// The library bounds only a body that is sent as it is, with its length.
HandlerResponse RefuseUnboundedBody(const Request& request, Response& response) {
    RequestDeadlines::AllowUntil(kBodyTime);
    const bool needsLength = request.method != "GET" && request.method != "HEAD";
    if (request.has_header("Transfer-Encoding") || (needsLength && !request.has_header("Content-Length"))) {
        response.status = kLengthRequired;
    } else if (request.has_header("Content-Encoding")) {
        response.status = kUnsupportedMediaType;
    } else {
        return HandlerResponse::Unhandled;
    }
    return HandlerResponse::Handled;
}

// The library does not read the body of a GET or of some refused requests, and would take it for the next request.
void CloseAfterUnreadBody(const Request& request, Response& response) {
    const bool hasBody = request.has_header("Content-Length") || request.has_header("Transfer-Encoding");
    if (hasBody && (request.method != "POST" || response.status >= kBadRequest)) {
        response.headers.erase("Keep-Alive");
        response.headers.erase("Connection");
        response.set_header("Connection", "close");
    }
}

}  // namespace

HttpsListener::HttpsListener(const Certificate& certificate, int port)
    : SSLServer(certificate.file.c_str(), certificate.keyFile.c_str()), deadlines_(ssl_context(), kHeaderTime) {
    if (!SSLServer::is_valid() || !SSL_CTX_check_private_key(ssl_context())) {
        throw std::runtime_error(fmt::format("cannot use the certificate {} with {}; delete it to have a new one made",
                                             certificate.file.string(), certificate.keyFile.filename().string()));
    }
    new_task_queue = [] { return new ConnectionThreads(kMaxConnections); };
    set_tcp_nodelay(true);
    set_keep_alive_timeout(kKeepAliveSeconds);
    set_keep_alive_max_count(kRequestsPerConnection);
    set_payload_max_length(kMaxBodySize);
    set_pre_routing_handler(RefuseUnboundedBody);
    set_post_routing_handler(CloseAfterUnreadBody);
    // Called once a reply has been sent.
    set_logger([](const Request&, const Response&) {
        RequestDeadlines::AllowUntil(std::chrono::seconds(kKeepAliveSeconds) + kHeaderTime);
    });
    Bind(port);
}

httplib::Ranges HttpsListener::TakeRanges(const Request& request) {
    return std::exchange(const_cast<Request&>(request).ranges, {});
}

void HttpsListener::Bind(int port) {
    // The library's own choice, SO_REUSEPORT, would let two servers share a port.
    set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    port_ = port == 0 ? bind_to_any_port(kLoopback) : bind_to_port(kLoopback, port) ? port : -1;
    // The library queues five connections, and a sixth would wait a second for its next try.
    if (port_ < 0 || ::listen(svr_sock_, SOMAXCONN) != 0) {
        const int error = errno;
        throw std::system_error(error, std::generic_category(), fmt::format("cannot listen on port {}", port));
    }
}

}  // namespace reelpath
