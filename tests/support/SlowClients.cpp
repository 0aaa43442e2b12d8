#include "support/SlowClients.h"

#include <csignal>

#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/system/Error.h"

namespace reelpath {
namespace {

using Clock = std::chrono::steady_clock;

int Connect(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (socket < 0 || connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        if (socket >= 0) close(socket);
        throw Error("cannot connect to port {}", port);
    }
    return socket;
}

bool SendAll(int socket, std::string_view bytes) {
    return send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
}

// The first half of the client's first message, made on memory with no socket under it.
std::string HalfAClientHello(ssl_ctx_st* context) {
    SSL* tls = SSL_new(context);
    BIO* in = BIO_new(BIO_s_mem());
    BIO* out = BIO_new(BIO_s_mem());
    SSL_set_bio(tls, in, out);
    SSL_set_connect_state(tls);
    SSL_do_handshake(tls);
    char* bytes = nullptr;
    const long size = BIO_get_mem_data(out, &bytes);
    std::string half(bytes, size / 2);
    SSL_free(tls);
    return half;
}

}  // namespace

SlowClients::SlowClients(int port, Counts counts, std::chrono::milliseconds interval)
    : context_(SSL_CTX_new(TLS_client_method())) {
    // An attacker checks nothing.
    SSL_CTX_set_verify(context_, SSL_VERIFY_NONE, nullptr);
    const std::string halfHello = HalfAClientHello(context_);
    try {
        for (int i = 0; i < counts.trickling + counts.tricklingAfterAReply; ++i) {
            Peer& peer = peers_.emplace_back(Peer{Connect(port)});
            peer.tls = SSL_new(context_);
            SSL_set_fd(peer.tls, peer.socket);
            if (SSL_connect(peer.tls) != 1) throw Error("cannot shake hands on port {}", port);
            // A request that a handler answers; what the first read leaves of the reply stays unread.
            const std::string first = "POST /auth/login HTTP/1.1\r\nHost: localhost\r\nContent-Length: 2\r\n\r\n{}";
            char reply[4096];
            if (i >= counts.trickling && (SSL_write(peer.tls, first.data(), std::ssize(first)) <= 0 ||
                                          SSL_read(peer.tls, reply, sizeof reply) <= 0)) {
                throw Error("no first reply on port {}", port);
            }
            const std::string start = "POST /auth/login HTTP/1.1\r\nHost: localhost\r\n";
            if (SSL_write(peer.tls, start.data(), std::ssize(start)) <= 0) {
                throw Error("cannot begin a request on port {}", port);
            }
        }
        for (int i = 0; i < counts.silent; ++i) peers_.push_back({Connect(port)});
        for (int i = 0; i < counts.halfShaken; ++i) {
            Peer& peer = peers_.emplace_back(Peer{Connect(port)});
            if (!SendAll(peer.socket, halfHello)) throw Error("cannot send to port {}", port);
        }
    } catch (...) {
        this->~SlowClients();
        throw;
    }
    trickler_ = std::thread([this, interval] { Trickle(interval); });
}

SlowClients::~SlowClients() {
    isStopping_ = true;
    if (trickler_.joinable()) trickler_.join();
    for (Peer& peer : peers_) {
        SSL_free(peer.tls);
        close(peer.socket);
    }
    peers_.clear();
    SSL_CTX_free(context_);
    context_ = nullptr;
}

int SlowClients::ClosedByServer() const {
    std::vector<pollfd> sockets;
    for (const Peer& peer : peers_) sockets.push_back({peer.socket, POLLRDHUP, 0});
    poll(sockets.data(), sockets.size(), 0);
    return static_cast<int>(std::ranges::count_if(sockets, [](const pollfd& s) { return s.revents != 0; }));
}

int SlowClients::WaitForTheServerToCloseThem(std::chrono::milliseconds bound) const {
    const Clock::time_point end = Clock::now() + bound;
    int closed = ClosedByServer();
    for (; closed < Count() && Clock::now() < end; closed = ClosedByServer()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return closed;
}

void SlowClients::Trickle(std::chrono::milliseconds interval) {
    // A write that races the server's closing fails instead of ending the tests.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    for (int line = 0; !isStopping_; ++line) {
        for (Clock::time_point next = Clock::now() + interval; !isStopping_ && Clock::now() < next;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        const std::string header = fmt::format("X-Line-{}: still coming\r\n", line);
        for (const Peer& peer : peers_) {
            pollfd state{peer.socket, POLLRDHUP, 0};
            // Writing to a socket that the server has shut would only fail.
            if (peer.tls && !isStopping_ && poll(&state, 1, 0) == 0) {
                SSL_write(peer.tls, header.data(), std::ssize(header));
            }
        }
    }
}

}  // namespace reelpath
