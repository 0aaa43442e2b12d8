// A file or a download that one worker thread reads and seeks in. The calls block, and throw an Error on failure.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace reelpath {

class ByteStream {
public:
    virtual ~ByteStream() = default;

    // Gives at least one byte, or 0 at the end.
    virtual size_t Read(std::span<std::uint8_t> buffer) = 0;
    virtual void Seek(std::int64_t offset) = 0;
    // None when the source does not tell.
    virtual std::optional<std::int64_t> Size() = 0;

    // Whether the next `bytes`, or all that are left, can be read without waiting.
    virtual bool HasBuffered(size_t /*bytes*/) { return true; }

    // From any thread: makes the call that is blocked, and every later one, throw at once.
    virtual void Abort() {}
};

}  // namespace reelpath
