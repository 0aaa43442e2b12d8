#include "RequestDeadlines.h"

#include <openssl/ssl.h>
#include <spdlog/spdlog.h>
#include <sys/socket.h>

namespace reelpath {
namespace {

using namespace std::chrono_literals;

// Often enough that an overdue connection goes within a small part of a second of its deadline.
constexpr auto kPatrolInterval = 100ms;
constexpr auto kStopped = RequestDeadlines::Clock::time_point::max();

// The connection that the calling thread carries.
thread_local SSL* currentTls = nullptr;
thread_local RequestDeadlines* currentOwner = nullptr;

int ContextIndex() {
    static const int index = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
    return index;
}

// Only the first call's function counts.
int ConnectionIndex(CRYPTO_EX_free* onFree = nullptr) {
    static const int index = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, onFree);
    return index;
}

}  // namespace

RequestDeadlines::RequestDeadlines(ssl_ctx_st* context, Clock::duration firstRequest) : firstRequest_(firstRequest) {
    ConnectionIndex(&RequestDeadlines::OnTlsFree);
    // None when the certificate is of no use, which the listener reports.
    if (context) {
        SSL_CTX_set_ex_data(context, ContextIndex(), this);
        SSL_CTX_set_info_callback(context, &RequestDeadlines::OnTlsEvent);
    }
    patrol_ = std::thread([this] { Patrol(); });
}

RequestDeadlines::~RequestDeadlines() {
    {
        const std::scoped_lock lock(mutex_);
        isStopping_ = true;
    }
    stopping_.notify_all();
    patrol_.join();
}

void RequestDeadlines::AllowUntil(Clock::duration fromNow) {
    if (currentOwner) currentOwner->SetDeadline(currentTls, Clock::now() + fromNow);
}

void RequestDeadlines::StopTheClock() {
    if (currentOwner) currentOwner->SetDeadline(currentTls, kStopped);
}

void RequestDeadlines::OnTlsEvent(const ssl_st* tls, int where, int /*result*/) {
    // The first step of the handshake comes before the server reads anything, also from a client that sends nothing.
    if (!(where & SSL_CB_HANDSHAKE_START)) return;
    SSL* connection = const_cast<SSL*>(tls);
    auto* self = static_cast<RequestDeadlines*>(SSL_CTX_get_ex_data(SSL_get_SSL_CTX(connection), ContextIndex()));
    // A second handshake on one connection must not give it more time.
    if (self && !SSL_get_ex_data(connection, ConnectionIndex())) self->Watch(connection);
}

void RequestDeadlines::OnTlsFree(void* parent, void* pointer, CRYPTO_EX_DATA*, int, long, void*) {
    // The library frees the connection's TLS before it closes the socket, so the patrol never shuts a number that a
    // newer connection has been given.
    if (pointer) static_cast<RequestDeadlines*>(pointer)->Forget(static_cast<SSL*>(parent));
}

void RequestDeadlines::Watch(ssl_st* tls) {
    SSL_set_ex_data(tls, ConnectionIndex(), this);
    currentTls = tls;
    currentOwner = this;
    const std::scoped_lock lock(mutex_);
    watched_[tls] = {SSL_get_fd(tls), Clock::now() + firstRequest_};
}

void RequestDeadlines::Forget(ssl_st* tls) {
    if (currentTls == tls) currentTls = nullptr, currentOwner = nullptr;
    const std::scoped_lock lock(mutex_);
    watched_.erase(tls);
}

void RequestDeadlines::SetDeadline(ssl_st* tls, Clock::time_point deadline) {
    const std::scoped_lock lock(mutex_);
    if (const auto found = watched_.find(tls); found != watched_.end()) found->second.deadline = deadline;
}

void RequestDeadlines::Patrol() {
    std::unique_lock lock(mutex_);
    while (!stopping_.wait_for(lock, kPatrolInterval, [this] { return isStopping_; })) {
        const Clock::time_point now = Clock::now();
        int closed = 0;
        for (auto& [tls, connection] : watched_) {
            if (connection.deadline > now) continue;
            // Its thread sees the end of the stream at once, and ends the connection itself.
            ::shutdown(connection.socket, SHUT_RDWR);
            connection.deadline = kStopped;
            ++closed;
        }
        if (closed > 0) spdlog::info("Closed {} connections whose requests were overdue", closed);
    }
}

}  // namespace reelpath
