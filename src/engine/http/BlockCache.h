// The parts of a remote file that are in memory, in blocks that each fill from their start.
// When it is full, the block that has lain unused for longest makes room.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace reelpath {

class BlockCache {
public:
    explicit BlockCache(std::int64_t capacity);

    // Skips the bytes that it has, and those that would leave a hole in a block.
    void Write(std::int64_t offset, std::string_view bytes);
    // 0 when the byte at `offset` is missing.
    size_t Read(std::int64_t offset, std::span<std::uint8_t> buffer);
    // The blocks of this stretch never make room. It must be well below the capacity.
    void Protect(std::int64_t begin, std::int64_t end);

    // Where writing has to go on for a reader at `offset`: up to a block before it, when that byte is missing.
    std::int64_t GapFor(std::int64_t offset) const;
    // The start of the next block that has bytes, after the block of `offset`.
    std::optional<std::int64_t> NextHeld(std::int64_t offset) const;

private:
    struct Block {
        std::string bytes;
        std::uint64_t lastUse = 0;
    };

    void MakeRoom();

    size_t maxBlocks_;
    // By the offset of their start.
    std::map<std::int64_t, Block> blocks_;
    std::uint64_t uses_ = 0;
    std::int64_t protectedBegin_ = 0;
    std::int64_t protectedEnd_ = 0;
};

}  // namespace reelpath
