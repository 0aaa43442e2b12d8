// A remote file, fetched in ranges a little ahead of its reader. Ranges are short enough to be read to their end, which
// keeps their connections; only a server that sends more than was asked has to be paused.
#pragma once

#include <condition_variable>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/http/BlockCache.h"
#include "engine/http/HttpWorker.h"
#include "engine/system/ByteStream.h"

namespace reelpath {

class HttpStream : public ByteStream, public std::enable_shared_from_this<HttpStream> {
public:
    static std::shared_ptr<HttpStream> Open(HttpWorker& worker, std::string url);
    ~HttpStream() override;

    // After a failure, what had arrived can still be read.
    size_t Read(std::span<std::uint8_t> buffer) override;
    void Seek(std::int64_t offset) override;
    std::optional<std::int64_t> Size() override;
    bool HasBuffered(size_t bytes) override;
    void Abort() override;

private:
    class Fetch;

    static constexpr std::int64_t kUnknownEnd = std::numeric_limits<std::int64_t>::max();

    HttpStream(HttpWorker& worker, std::string url);

    // All of these are called with the mutex held.
    void ThrowIfAborted() const;
    void FetchAhead();
    void StartFetch(std::int64_t begin);
    void TakeHead(Fetch& fetch, int status, const HttpHeaders& headers);
    bool TakeBody(Fetch& fetch, std::string_view bytes);
    void TakeEnd(Fetch& fetch, const std::optional<HttpFailure>& failure);
    bool AgreesOnSize(std::int64_t size);

    HttpWorker& worker_;
    const std::string url_;

    std::mutex mutex_;
    std::condition_variable changed_;
    BlockCache cache_;
    // The oldest first.
    std::vector<std::shared_ptr<Fetch>> fetches_;
    std::int64_t position_ = 0;
    std::optional<std::int64_t> size_;
    // No byte lies here or beyond. A refused range tells that much even where the size stays unknown.
    std::int64_t end_ = kUnknownEnd;
    bool hasAnswer_ = false;
    int fruitlessTries_ = 0;
    std::optional<std::string> failure_;
    bool aborted_ = false;
};

}  // namespace reelpath
