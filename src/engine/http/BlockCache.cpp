/*
 * Keeps stretches of a file in a map of 64 KB blocks, keyed by their start. A block has no holes:
 * its size alone tells which of its bytes are there, and Write, Read and GapFor all count on that.
 * Reads and writes stamp a block from one counter, by which MakeRoom picks the one to drop.
 */
#include "engine/http/BlockCache.h"

#include <algorithm>
#include <cstring>

namespace reelpath {
namespace {

constexpr std::int64_t kBlockSize = 64 << 10;

// Offset 70000 gives 65536.
std::int64_t BlockStart(std::int64_t offset) {
    return offset - offset % kBlockSize;
}

}  // namespace

BlockCache::BlockCache(std::int64_t capacity) : maxBlocks_(capacity / kBlockSize) {}

void BlockCache::Write(std::int64_t offset, std::string_view bytes) {
    const std::int64_t end = offset + std::ssize(bytes);
    for (std::int64_t start = BlockStart(offset); start < end; start += kBlockSize) {
        if (!blocks_.contains(start)) {
            // A new block can only begin at its start, so the bytes up to the next block are
            // skipped.
            if (offset > start) continue;
            MakeRoom();
            blocks_[start].bytes.reserve(kBlockSize);
        }
        Block& block = blocks_[start];
        const std::int64_t from = start + std::ssize(block.bytes);
        const std::int64_t to = std::min(end, start + kBlockSize);
        // `from` is the block's first missing byte. If it has 100 bytes and 200 arrive for offset
        // 40, the first 60 are dropped and 140 appended; if they arrive for offset 120, nothing is
        // added.
        if (offset <= from && from < to) block.bytes += bytes.substr(from - offset, to - from);
        block.lastUse = ++uses_;
    }
}

size_t BlockCache::Read(std::int64_t offset, std::span<std::uint8_t> buffer) {
    const auto found = blocks_.find(BlockStart(offset));
    const size_t inside = offset % kBlockSize;
    if (found == blocks_.end() || inside >= found->second.bytes.size()) return 0;

    Block& block = found->second;
    // Stops at the end of the block, so a longer read takes several calls.
    const size_t count = std::min(buffer.size(), block.bytes.size() - inside);
    std::memcpy(buffer.data(), block.bytes.data() + inside, count);
    block.lastUse = ++uses_;
    return count;
}

void BlockCache::Protect(std::int64_t begin, std::int64_t end) {
    protectedBegin_ = BlockStart(begin);
    protectedEnd_ = end;
}

std::int64_t BlockCache::GapFor(std::int64_t offset) const {
    std::int64_t gap = BlockStart(offset);
    // Walks over full blocks that touch. With a full block at 0 and 1000 bytes in the next, the
    // gap for offset 10 is 66536.
    for (auto block = blocks_.find(gap); block != blocks_.end() && block->first == gap; ++block) {
        gap += std::ssize(block->second.bytes);
    }
    return gap;
}

std::optional<std::int64_t> BlockCache::NextHeld(std::int64_t offset) const {
    const auto block = blocks_.upper_bound(offset);
    if (block == blocks_.end()) return std::nullopt;
    return block->first;
}

void BlockCache::MakeRoom() {
    if (blocks_.size() < maxBlocks_) return;
    blocks_.erase(std::ranges::min_element(blocks_, {}, [&](const auto& entry) {
        // False sorts before true, so a protected block goes only when there is no other.
        const bool isProtected = entry.first >= protectedBegin_ && entry.first < protectedEnd_;
        return std::pair(isProtected, entry.second.lastUse);
    }));
}

}  // namespace reelpath
