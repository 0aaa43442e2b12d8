/*
 * Accepts connections on the loopback address, with TLS if asked, and runs the serve function for
 * each on its own thread. Listen starts the accepting thread; Refuse ends it but leaves open
 * connections alone, and a later Listen takes the same port again. CloseConnections ends the open
 * ones and waits for them. The mutex guards the list of connections and the closing of their
 * sockets, which closed_ announces.
 */
#include "support/LoopbackListener.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <memory>
#include <utility>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/system/Error.h"

namespace reelpath {
namespace {

constexpr long kDaySeconds = 24 * 60 * 60;

// A self-signed certificate for localhost and its key. Subject and issuer are the same name, so a
// client that is given this certificate as its authority can verify it.
struct Identity {
    Identity() {
        X509* x509 = certificate.get();
        X509_set_version(x509, X509_VERSION_3);
        ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
        // Valid from a day ago until a day ahead, which leaves room for clocks that differ a
        // little.
        X509_gmtime_adj(X509_getm_notBefore(x509), -kDaySeconds);
        X509_gmtime_adj(X509_getm_notAfter(x509), kDaySeconds);
        X509_set_pubkey(x509, key.get());

        X509_NAME* name = X509_get_subject_name(x509);
        const auto* host = reinterpret_cast<const unsigned char*>("localhost");
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, host, -1, -1, 0);
        X509_set_issuer_name(x509, name);
        // Clients match the host against this extension, and ignore the common name when it is
        // present.
        X509_EXTENSION* hosts = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "DNS:localhost");
        X509_add_ext(x509, hosts, -1);
        X509_EXTENSION_free(hosts);
        // Signing comes last, because the signature covers all the fields set above.
        if (!X509_sign(x509, key.get(), EVP_sha256())) throw Error("cannot make a certificate");
    }

    std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    std::unique_ptr<X509, void (*)(X509*)> certificate{X509_new(), X509_free};
};

const Identity& TheIdentity() {
    // Made once per process, so the text from Certificate fits every secure listener.
    static const Identity identity;
    return identity;
}

}  // namespace

// Gives the text before the mark and drops the mark: with "ab;cd" unread and the mark ";" it
// returns "ab" and leaves "cd". The search starts over after each block, so a mark split between
// two blocks is found. If the connection ends first, the result is empty and the bytes stay
// unread.
std::optional<std::string> LoopbackListener::Connection::ReadUntil(std::string_view mark) {
    while (unread_.find(mark) == unread_.npos) {
        if (!ReadMore()) return std::nullopt;
    }
    const auto text = Read(unread_.find(mark));
    unread_.erase(0, mark.size());
    return text;
}

std::optional<std::string> LoopbackListener::Connection::Read(size_t count) {
    while (unread_.size() < count) {
        if (!ReadMore()) return std::nullopt;
    }
    std::string text = unread_.substr(0, count);
    unread_.erase(0, count);
    // Reset only once the whole piece is there, so a connection that waits in the middle of a
    // piece, or whose read has failed, still counts as reading for CloseConnections.
    isReading_ = false;
    return text;
}

bool LoopbackListener::Connection::ReadMore() {
    isReading_ = true;
    char block[16384];
    const ssize_t count = tls_ ? SSL_read(tls_, block, sizeof block) : recv(socket_, block, sizeof block, 0);
    if (count > 0) unread_.append(block, count);
    return count > 0;
}

bool LoopbackListener::Connection::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = tls_ ? SSL_write(tls_, bytes.data(), static_cast<int>(bytes.size()))
                                   : send(socket_, bytes.data(), bytes.size(), 0);
        if (count <= 0) return false;
        // One call may take only part of the bytes; the loop sends the rest.
        bytes.remove_prefix(count);
    }
    return true;
}

bool LoopbackListener::Connection::ResumedTlsSession() const {
    return tls_ && SSL_session_reused(tls_);
}

std::string LoopbackListener::Certificate() {
    const std::unique_ptr<BIO, int (*)(BIO*)> memory(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509(memory.get(), TheIdentity().certificate.get());
    char* text = nullptr;
    // The pointer leads into memory that the BIO owns, with no terminating zero, so the text is
    // copied by its size before the BIO goes.
    const long size = BIO_get_mem_data(memory.get(), &text);
    return std::string(text, size);
}

LoopbackListener::LoopbackListener(bool secure, Serve serve) : serve_(std::move(serve)) {
    if (secure) {
        tls_ = SSL_CTX_new(TLS_server_method());
        // A client that leaves without a TLS goodbye then counts as an ordinary end of the stream,
        // not as a protocol error.
        SSL_CTX_set_options(tls_, SSL_OP_IGNORE_UNEXPECTED_EOF);
        SSL_CTX_use_certificate(tls_, TheIdentity().certificate.get());
        SSL_CTX_use_PrivateKey(tls_, TheIdentity().key.get());
    }
    Listen();
}

LoopbackListener::~LoopbackListener() {
    // Accepting has to end first, or a new connection could join the list while the others are
    // closed and joined. The joins take no lock, since each thread needs the mutex to finish.
    Refuse();
    CloseConnections();
    for (Connection& connection : connections_) connection.thread_.join();
    SSL_CTX_free(tls_);
}

void LoopbackListener::Refuse() {
    if (socket_ < 0) return;
    // Shutting down the listening socket wakes the thread blocked in accept4. The descriptor is
    // closed only after the join, so its number cannot be reused while that thread still uses it.
    shutdown(socket_, SHUT_RDWR);
    acceptor_.join();
    close(std::exchange(socket_, -1));
}

void LoopbackListener::Listen() {
    if (socket_ >= 0) return;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port_));
    auto* any = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    socket_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The connections that it closed may still hold the port.
    const int on = 1;
    setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    // With port 0 the system picks a free one, and getsockname writes it into the address, from
    // which it is kept for the next Listen.
    if (bind(socket_, any, size) != 0 || listen(socket_, SOMAXCONN) != 0 || getsockname(socket_, any, &size) != 0) {
        close(std::exchange(socket_, -1));
        throw Error("cannot listen on loopback");
    }
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { Accept(); });
}

void LoopbackListener::CloseConnections() {
    std::unique_lock lock(mutex_);
    const int count = static_cast<int>(connections_.size());
    // Only connections present at the call count. With three in the list, one accepted during the
    // wait gets number 4 and is left alone. Closed ones stay in the list with socket -1.
    const auto isOpen = [&](const Connection& each) { return each.number_ <= count && each.socket_ >= 0; };

    // Only the reading side at first, so that an idle connection still gets to say its goodbye.
    for (const Connection& connection : connections_) {
        if (isOpen(connection)) shutdown(connection.socket_, SHUT_RD);
    }
    // Waiting releases the mutex, which Run needs to close its socket. The check repeats every 5
    // ms because a connection may turn from reading to writing after the last look.
    while (!closed_.wait_for(lock, std::chrono::milliseconds(5),
                             [&] { return std::ranges::none_of(connections_, isOpen); })) {
        for (const Connection& connection : connections_) {
            // A reading connection ends by itself once its reading side is shut. One that is not
            // reading may be stuck in a write to a client that takes nothing, and only a full
            // shutdown frees it.
            if (isOpen(connection) && !connection.isReading_) shutdown(connection.socket_, SHUT_RDWR);
        }
    }
}

void LoopbackListener::Accept() {
    // The connections' threads inherit this: no signal interrupts them, and a write to a client that has left only
    // fails.
    sigset_t signals;
    sigfillset(&signals);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    while (true) {
        const int socket = accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket < 0 && (errno == EINTR || errno == ECONNABORTED)) continue;
        // This is how the thread ends after Refuse has shut the listening socket down.
        if (socket < 0) return;
        const int on = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);

        const std::scoped_lock lock(mutex_);
        Connection& connection = connections_.emplace_back();
        connection.number_ = static_cast<int>(connections_.size());
        connection.socket_ = socket;
        // The thread starts after the other fields are set, and keeps a reference, so the element
        // must not move as the list grows.
        connection.thread_ = std::thread([this, &connection] { Run(connection); });
    }
}

void LoopbackListener::Run(Connection& connection) {
    if (tls_) {
        connection.tls_ = SSL_new(tls_);
        SSL_set_fd(connection.tls_, connection.socket_);
        // The TLS goodbye is sent only when serve_ returns true; otherwise the socket just closes.
        // Plain connections ignore the result.
        if (SSL_accept(connection.tls_) == 1 && serve_(connection)) SSL_shutdown(connection.tls_);
        SSL_free(connection.tls_);
    } else {
        serve_(connection);
    }
    const std::scoped_lock lock(mutex_);
    // Closing and setting -1 happen under the lock, so CloseConnections cannot shut down a
    // descriptor number that already belongs to something else.
    close(std::exchange(connection.socket_, -1));
    closed_.notify_all();
}

}  // namespace reelpath
