// The one thread on which every transfer runs. Any thread may call it, and no call waits for the network.
// At its end it drops the transfers that are under way, without telling them.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/http/ConnectionPool.h"
#include "engine/http/HttpTransfer.h"

namespace reelpath {

class HttpWorker {
public:
    explicit HttpWorker(const HttpOptions& options);
    ~HttpWorker();

    const HttpOptions& Options() const { return pool_.Options(); }

    void Start(std::shared_ptr<HttpTransfer> transfer);
    void Resume(HttpTransfer& transfer);
    // A call to the transfer that has already begun still runs to its end.
    void Cancel(HttpTransfer& transfer);

private:
    void Run();
    void Turn();
    std::chrono::milliseconds TimeToNextDeadline() const;

    ConnectionPool pool_;
    // Only the worker's thread touches these.
    std::vector<std::shared_ptr<HttpTransfer>> running_;

    std::mutex mutex_;
    std::vector<std::shared_ptr<HttpTransfer>> incoming_;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

}  // namespace reelpath
