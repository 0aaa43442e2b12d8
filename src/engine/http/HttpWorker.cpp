/*
 * Runs every transfer on one thread that alternates between a turn of work and a wait in the pool.
 * Callers on other threads only queue a transfer or set an atomic flag, then wake that wait. A
 * turn takes in the queue, moves data, completes what has finished, tends each transfer and drops
 * those that are over.
 */
#include "engine/http/HttpWorker.h"

#include <algorithm>
#include <csignal>

namespace reelpath {
namespace {

constexpr std::chrono::hours kLongestWait{1};

// A write to a connection that the server has closed then only fails.
void BlockBrokenPipeSignal() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

}  // namespace

// thread_ is declared last, so the pool, the queue and the flag exist before Run uses them.
HttpWorker::HttpWorker(const HttpOptions& options) : pool_(options), thread_([this] { Run(); }) {}

HttpWorker::~HttpWorker() {
    // Set before the wake, or the thread could wake, find it false and wait again.
    stopping_ = true;
    pool_.Wake();
    thread_.join();
}

void HttpWorker::Start(std::shared_ptr<HttpTransfer> transfer) {
    const std::scoped_lock lock(mutex_);
    incoming_.push_back(std::move(transfer));
    pool_.Wake();
}

void HttpWorker::Resume(HttpTransfer& transfer) {
    transfer.resumeWanted_ = true;
    pool_.Wake();
}

void HttpWorker::Cancel(HttpTransfer& transfer) {
    transfer.cancelWanted_ = true;
    pool_.Wake();
}

void HttpWorker::Run() {
    BlockBrokenPipeSignal();
    while (!stopping_) {
        Turn();
        pool_.Wait(TimeToNextDeadline());
    }
    for (const auto& transfer : running_) transfer->Close();
}

void HttpWorker::Turn() {
    {
        const std::scoped_lock lock(mutex_);
        running_.insert(running_.end(), incoming_.begin(), incoming_.end());
        incoming_.clear();
    }

    // What has arrived is read first, so that a process that was suspended does not take its sleep for a stall.
    pool_.Perform();
    while (const auto outcome = pool_.TakeOutcome()) {
        const auto owner = std::ranges::find(running_, outcome->handle, &HttpTransfer::handle_);
        (*owner)->Complete(outcome->code);
    }

    for (const auto& transfer : running_) transfer->Tend(pool_);
    std::erase_if(running_, [](const auto& transfer) { return transfer->phase_ == HttpTransfer::Phase::Over; });
}

std::chrono::milliseconds HttpWorker::TimeToNextDeadline() const {
    const HttpTransfer::Time now = std::chrono::steady_clock::now();
    HttpTransfer::Time next = now + kLongestWait;
    for (const auto& transfer : running_) next = std::min(next, transfer->NextDeadline());
    // Rounded up: 0.4 ms left becomes 1 ms, where 0 would spin until the deadline. A deadline
    // already past gives 0.
    return std::chrono::ceil<std::chrono::milliseconds>(std::max(next, now) - now);
}

}  // namespace reelpath
