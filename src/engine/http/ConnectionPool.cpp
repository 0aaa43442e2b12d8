/*
 * Wraps one curl multi handle and sets every transfer up alike. The owner passes handles to Add,
 * then repeats Perform, TakeOutcome until it is empty, and Wait; Remove takes a handle out again.
 * Connections outlive the transfers that opened them, so the socket callbacks are bound to the
 * pool and not to a transfer. They keep sockets_ equal to the set of open sockets, which IsClosing
 * searches.
 */
#include "engine/http/ConnectionPool.h"

#include <algorithm>

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

#include "engine/system/Error.h"

namespace reelpath {
namespace {

constexpr long kMaxIdleConnections = 8;
// Routers forget an idle connection without telling either end.
constexpr long kMaxIdleSeconds = 30;

std::string ReadCertificate(const Path& file) {
    std::string text = ReadFile(file);
    // Caught here, a wrong file is reported at the start and not as a failed TLS connection later.
    if (text.find("-----END CERTIFICATE-----") == text.npos) throw Error("{} holds no certificate", file.string());
    return text;
}

int LocalPort(curl_socket_t socket) {
    union {
        sockaddr any;
        sockaddr_in v4;
        sockaddr_in6 v6;
    } address{};
    socklen_t size = sizeof address;
    if (getsockname(socket, &address.any, &size) != 0) return 0;
    return ntohs(address.any.sa_family == AF_INET6 ? address.v6.sin6_port : address.v4.sin_port);
}

}  // namespace

ConnectionPool::ConnectionPool(const HttpOptions& options) : options_(options) {
    // Never undone, since a name look-up that was given up on may outlive the pool.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (started != CURLE_OK) throw Error("cannot start the HTTP client: {}", curl_easy_strerror(started));

    if (!options.caFile.empty()) {
        certificates_ = ReadCertificate(options.caFile);
        const curl_version_info_data* build = curl_version_info(CURLVERSION_NOW);
        // The blob takes the place of curl's default bundle, so without a hashed folder the
        // system's certificates have to be added to it, or public servers would be refused.
        if (!build->capath && build->cainfo) certificates_ += '\n' + ReadFile(build->cainfo);
    }

    multi_ = curl_multi_init();
    if (!multi_) throw Error("cannot start the HTTP client");
    curl_multi_setopt(multi_, CURLMOPT_MAXCONNECTS, kMaxIdleConnections);
    share_ = curl_share_init();
    // No lock functions are set for the share, which is one reason why two threads must not use
    // the pool at once.
    curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
}

ConnectionPool::~ConnectionPool() {
    // This closes the idle connections, which calls CloseSocket, so sockets_ must still be alive.
    // The share goes after the connections that use it.
    curl_multi_cleanup(multi_);
    curl_share_cleanup(share_);
}

void ConnectionPool::Add(CURL* handle) {
    curl_easy_setopt(handle, CURLOPT_SHARE, share_);
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // On a shared HTTP/2 connection, the data of a paused transfer would pile up in memory.
    curl_easy_setopt(handle, CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1});
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Does not wait for the name look-up of a transfer that is removed.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options_.connectTimeout.count()));
    curl_easy_setopt(handle, CURLOPT_MAXAGE_CONN, kMaxIdleSeconds);
    curl_easy_setopt(handle, CURLOPT_SOCKOPTFUNCTION, OnSocketOpened);
    curl_easy_setopt(handle, CURLOPT_SOCKOPTDATA, this);
    curl_easy_setopt(handle, CURLOPT_CLOSESOCKETFUNCTION, CloseSocket);
    curl_easy_setopt(handle, CURLOPT_CLOSESOCKETDATA, this);

    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    // 2 demands that the certificate names the host that was asked for.
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    // The system's bundle is parsed whole for each connection; its hashed folder holds the same and is read on demand.
    if (curl_version_info(CURLVERSION_NOW)->capath) curl_easy_setopt(handle, CURLOPT_CAINFO, nullptr);
    if (!certificates_.empty()) {
        // curl keeps a pointer to the text and no copy, so certificates_ must not change after the
        // constructor and must outlive the handles.
        curl_blob blob{certificates_.data(), certificates_.size(), CURL_BLOB_NOCOPY};
        curl_easy_setopt(handle, CURLOPT_CAINFO_BLOB, &blob);
    }

    if (const CURLMcode code = curl_multi_add_handle(multi_, handle)) throw Error("{}", curl_multi_strerror(code));
}

void ConnectionPool::Remove(CURL* handle) {
    curl_multi_remove_handle(multi_, handle);
}

void ConnectionPool::Perform() {
    int running = 0;
    // The count of running transfers is not needed, since TakeOutcome tells which have ended.
    curl_multi_perform(multi_, &running);
}

std::optional<ConnectionPool::Outcome> ConnectionPool::TakeOutcome() {
    int left = 0;
    const CURLMsg* message = curl_multi_info_read(multi_, &left);
    if (!message) return std::nullopt;
    // curl's message does not survive the removal of its handle, so the fields are copied out.
    return Outcome{message->easy_handle, message->data.result};
}

void ConnectionPool::Wait(std::chrono::milliseconds limit) {
    // Unlike curl_multi_wait, this can be ended by curl_multi_wakeup. A wake-up that comes just
    // before it is not lost: it then returns at once.
    curl_multi_poll(multi_, nullptr, 0, static_cast<int>(limit.count()), nullptr);
}

void ConnectionPool::Wake() {
    curl_multi_wakeup(multi_);
}

bool ConnectionPool::IsClosing(int localPort) const {
    return std::ranges::any_of(sockets_, [&](curl_socket_t socket) {
        // A limit of 0 makes this a look without waiting. Data and a closed connection both count
        // as news.
        pollfd watch{socket, POLLIN, 0};
        return LocalPort(socket) == localPort && poll(&watch, 1, 0) > 0;
    });
}

int ConnectionPool::OnSocketOpened(void* pool, curl_socket_t socket, curlsocktype) {
    // A browser that the game opens must not inherit it.
    fcntl(socket, F_SETFD, FD_CLOEXEC);
    static_cast<ConnectionPool*>(pool)->sockets_.insert(socket);
    return CURL_SOCKOPT_OK;
}

int ConnectionPool::CloseSocket(void* pool, curl_socket_t socket) {
    // A closed descriptor's number may soon be given to another file, which IsClosing would then
    // look at by mistake.
    static_cast<ConnectionPool*>(pool)->sockets_.erase(socket);
    return close(socket);
}

}  // namespace reelpath
