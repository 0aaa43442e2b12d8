/*
 * Lets a reader block on a remote file while range requests fill a cache ahead of it. Read and
 * Seek move the position, and FetchAhead looks for the first gap after it and starts or resumes
 * the fetch that will fill it. Each Fetch reports its head, body and end to the stream through
 * WithStream, under the stream's mutex, and wakes the waiting reader. The end of a fetch calls
 * FetchAhead again, so the chain goes on without the reader until enough lies ahead.
 */
#include "engine/http/HttpStream.h"

#include <algorithm>

#include "engine/http/HttpRules.h"
#include "engine/system/Error.h"

namespace reelpath {
namespace {

// The next range is asked for when less than one lies ahead of the reader.
constexpr std::int64_t kRangeSize = 2 << 20;
constexpr std::int64_t kReadAhead = 2 * kRangeSize;
constexpr std::int64_t kCacheSize = 2 * kReadAhead;
// Two, so that the start of a clip keeps coming while the demuxer looks at an index at its end.
constexpr size_t kMaxFetches = 2;
constexpr int kMaxFruitlessTries = 4;
// Grows with each fruitless try.
constexpr std::chrono::milliseconds kRetryDelay{100};
// Leaves room above every position for adding the read-ahead without overflow.
constexpr std::int64_t kMaxOffset = std::int64_t{1} << 62;

constexpr char kChangedSize[] = "the file changed its size on the server";
constexpr char kWrongRange[] = "the server sent another range than was asked for";

}  // namespace

// One range request. The stream's mutex guards its fields.
class HttpStream::Fetch : public HttpTransfer {
public:
    // The header's last byte is inclusive: from 0 to 2097152 asks for "bytes=0-2097151". Each
    // fruitless try so far adds 100 ms before the request starts.
    Fetch(HttpStream& stream, std::int64_t from, std::int64_t to)
        : HttpTransfer({.url = stream.url_, .headers = {{"Range", fmt::format("bytes={}-{}", from, to - 1)}}},
                       stream.fruitlessTries_ * kRetryDelay),
          begin(from),
          next(from),
          end(to),
          stream_(stream.weak_from_this()) {}

    bool WillBring(std::int64_t offset) const { return next <= offset && offset < end; }

    // Where it was asked to begin. A server that ignores ranges begins at 0 all the same.
    const std::int64_t begin;
    // The offset of the next byte to arrive; it moves on as bytes are written to the cache, and
    // end stays exclusive.
    std::int64_t next;
    std::int64_t end;
    bool bringsMoreThanAsked = false;
    bool isPastTheEnd = false;
    bool isPaused = false;

private:
    template <class Action>
    void WithStream(Action action) {
        // Declared before the lock, so that the mutex is released before the last reference to the
        // stream can go.
        const auto stream = stream_.lock();
        if (!stream) return;
        const std::scoped_lock lock(stream->mutex_);
        // A fetch that the stream has dropped may still report; its bytes and failures must no
        // longer count.
        if (std::ranges::any_of(stream->fetches_, [&](const auto& fetch) { return fetch.get() == this; })) {
            action(*stream);
        }
        stream->changed_.notify_all();
    }

    void OnHead(int status, const HttpHeaders& headers) override {
        WithStream([&](HttpStream& stream) { stream.TakeHead(*this, status, headers); });
    }

    bool OnBody(std::string_view bytes) override {
        bool taken = true;
        WithStream([&](HttpStream& stream) { taken = stream.TakeBody(*this, bytes); });
        // A server that ignores ranges sends the whole file in one reply.
        if (taken) TakePiece(bytes.size());
        return taken;
    }

    void OnEnd(const std::optional<HttpFailure>& failure) override {
        WithStream([&](HttpStream& stream) { stream.TakeEnd(*this, failure); });
    }

    std::weak_ptr<HttpStream> stream_;
};

std::shared_ptr<HttpStream> HttpStream::Open(HttpWorker& worker, std::string url) {
    std::shared_ptr<HttpStream> stream(new HttpStream(worker, std::move(url)));
    const std::scoped_lock lock(stream->mutex_);
    // Not done in the constructor, because a Fetch takes weak_from_this, which works only once a
    // shared_ptr owns the stream.
    stream->FetchAhead();
    return stream;
}

HttpStream::HttpStream(HttpWorker& worker, std::string url)
    : worker_(worker), url_(std::move(url)), cache_(kCacheSize) {}

HttpStream::~HttpStream() {
    for (const auto& fetch : fetches_) worker_.Cancel(*fetch);
}

size_t HttpStream::Read(std::span<std::uint8_t> buffer) {
    std::unique_lock lock(mutex_);
    // The conditions are checked before the first wait. Bytes at hand are returned before a
    // failure is thrown, and 0 means the end or an empty buffer.
    for (;; changed_.wait(lock)) {
        ThrowIfAborted();
        if (position_ >= end_ || buffer.empty()) return 0;
        const size_t count = cache_.Read(position_, buffer);
        position_ += static_cast<std::int64_t>(count);
        FetchAhead();
        if (count > 0) return count;
        if (failure_) throw Error("{}", *failure_);
    }
}

void HttpStream::Seek(std::int64_t offset) {
    const std::scoped_lock lock(mutex_);
    ThrowIfAborted();
    if (offset < 0 || offset > kMaxOffset) throw Error("cannot seek to byte {}", offset);
    // Only the position changes here; the next Read finds the gap and fetches. An offset beyond
    // the end is accepted, and reading there gives 0.
    position_ = offset;
}

std::optional<std::int64_t> HttpStream::Size() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return hasAnswer_ || failure_ || aborted_; });
    ThrowIfAborted();
    // The wait is over and nothing was aborted, so without an answer there must be a failure to
    // report.
    if (!hasAnswer_) throw Error("{}", *failure_);
    return size_;
}

bool HttpStream::HasBuffered(size_t bytes) {
    const std::scoped_lock lock(mutex_);
    // Near the end fewer bytes are enough: at position 100 with end_ at 120, a wish for 50 is met
    // once the cache reaches 120.
    return cache_.GapFor(position_) >= std::min(position_ + static_cast<std::int64_t>(bytes), end_);
}

void HttpStream::Abort() {
    const std::scoped_lock lock(mutex_);
    aborted_ = true;
    // The list is emptied first, so late reports from these fetches are ignored.
    for (const auto& fetch : std::exchange(fetches_, {})) worker_.Cancel(*fetch);
    changed_.notify_all();
}

void HttpStream::ThrowIfAborted() const {
    if (aborted_) throw Error("the stream was aborted");
}

void HttpStream::FetchAhead() {
    cache_.Protect(position_, position_ + kReadAhead);
    const std::int64_t gap = cache_.GapFor(position_);
    // Nothing to do after a failure, when all up to the end is held, or while at least 2 MiB lie
    // ahead.
    if (failure_ || std::max(gap, position_) >= end_ || gap >= position_ + kRangeSize) return;
    // The first answer tells whether the server knows ranges at all.
    if (!hasAnswer_ && !fetches_.empty()) return;

    const auto coming = std::ranges::find_if(fetches_, [&](const auto& fetch) { return fetch->WillBring(gap); });
    if (coming == fetches_.end()) return StartFetch(gap);
    // A pause sets in 4 MiB ahead of the reader and ends when less than 2 MiB are left, so the
    // transfer does not flip at every read.
    if (std::exchange((*coming)->isPaused, false)) worker_.Resume(**coming);
}

void HttpStream::StartFetch(std::int64_t begin) {
    // Makes room by dropping the oldest fetch. One that brings more than was asked goes even when
    // it is alone, as it would run on far past its range.
    if (!fetches_.empty() && (fetches_.size() == kMaxFetches || fetches_.front()->bringsMoreThanAsked)) {
        worker_.Cancel(*fetches_.front());
        fetches_.erase(fetches_.begin());
    }

    // Stops short of what is already held or on its way: from 0, with another fetch next at 1 MiB,
    // only the first 1 MiB is asked for.
    std::int64_t end = std::min({begin + kRangeSize, end_, cache_.NextHeld(begin).value_or(end_)});
    for (const auto& other : fetches_) {
        if (other->next > begin) end = std::min(end, other->next);
    }
    fetches_.push_back(std::make_shared<Fetch>(*this, begin, end));
    worker_.Start(fetches_.back());
}

void HttpStream::TakeHead(Fetch& fetch, int status, const HttpHeaders& headers) {
    const auto range = ContentRange::Parse(FindHeader(headers, "Content-Range").value_or(""));
    // A 200 carries the whole file, so its length is the size; otherwise the total in
    // Content-Range tells it, also when the range is refused.
    const auto size = status == 200 ? ContentLength(headers) : range ? range->total : std::nullopt;
    if (status != 200 && status != 206 && status != 416) throw Error("HTTP status {}", status);
    if (size && !AgreesOnSize(*size)) throw Error(kChangedSize);

    if (status == 200) {
        fetch.next = 0;
        fetch.end = size.value_or(kUnknownEnd);
        fetch.bringsMoreThanAsked = true;
    } else if (status == 206) {
        // The range may be shorter or longer than asked, but it must start at the same byte, or
        // the cache would be filled at wrong offsets.
        if (!range || range->begin != fetch.begin || range->end <= fetch.begin) throw Error(kWrongRange);
        fetch.bringsMoreThanAsked = range->end > fetch.end;
        fetch.end = range->end;
    } else {
        // A refusal makes sense only at or past the end. With the size unknown, one at byte 5000
        // proves that nothing lies from 5000 on.
        if (size_ && fetch.begin < *size_) throw Error("HTTP status {}", status);
        fetch.isPastTheEnd = true;
        end_ = std::min(end_, fetch.begin);
    }
    hasAnswer_ = true;
}

bool HttpStream::TakeBody(Fetch& fetch, std::string_view bytes) {
    if (fetch.isPastTheEnd) return true;
    if (std::ssize(bytes) > fetch.end - fetch.next) throw Error(kWrongRange);
    // Refused bytes are not counted in next; libcurl keeps them and delivers them again after the
    // pause.
    fetch.isPaused = fetch.bringsMoreThanAsked && fetch.next >= position_ + kReadAhead;
    if (fetch.isPaused) return false;

    cache_.Write(fetch.next, bytes);
    fetch.next += std::ssize(bytes);
    return true;
}

void HttpStream::TakeEnd(Fetch& fetch, const std::optional<HttpFailure>& failure) {
    // The failure of a range that the reader has left behind harms nobody.
    const bool isAwaited = !hasAnswer_ || fetch.WillBring(cache_.GapFor(position_));
    // With no length announced, the count of bytes received up to a clean end is the size.
    const bool wasWholeFile = !failure && fetch.end == kUnknownEnd;

    if (wasWholeFile && !AgreesOnSize(fetch.next)) {
        failure_ = kChangedSize;
    } else if (isAwaited && failure && !failure->isTransient) {
        failure_ = failure->reason;
    } else if (fetch.next > fetch.begin || fetch.begin >= end_) {
        // Any progress starts the count afresh, so a long file may survive many broken
        // connections.
        fruitlessTries_ = 0;
    } else if (isAwaited && ++fruitlessTries_ >= kMaxFruitlessTries) {
        // The tries start after 0, 100, 200 and 300 ms, and the fourth in a row that brings
        // nothing is the last. A clean end without new bytes counts too.
        failure_ = failure ? failure->reason : kWrongRange;
    }
    // Has to go before FetchAhead, which would otherwise take the ended fetch for one that still
    // brings the gap.
    std::erase_if(fetches_, [&](const auto& other) { return other.get() == &fetch; });
    FetchAhead();
}

bool HttpStream::AgreesOnSize(std::int64_t size) {
    // The first size learned binds all later replies, so that parts of two different files are not
    // mixed.
    if (size_) return size == *size_;
    size_ = end_ = size;
    return true;
}

}  // namespace reelpath
