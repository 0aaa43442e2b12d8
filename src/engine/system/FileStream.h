// A regular file as a stream of bytes.
#pragma once

#include <fstream>

#include "engine/system/ByteStream.h"
#include "engine/system/Error.h"
#include "engine/system/Files.h"

namespace reelpath {

class FileStream : public ByteStream {
public:
    // Anything but a regular file is refused: reading a pipe could block for ever.
    explicit FileStream(const Path& path) {
        if (!IsFile(path)) throw Error("there is no such file");
        if (!file_.open(path, std::ios::in | std::ios::binary)) throw Error("the file cannot be opened");
        size_ = std::filesystem::file_size(path);
    }

    size_t Read(std::span<std::uint8_t> buffer) override {
        return file_.sgetn(reinterpret_cast<char*>(buffer.data()), buffer.size());
    }
    void Seek(std::int64_t offset) override { file_.pubseekpos(offset); }
    std::optional<std::int64_t> Size() override { return size_; }

private:
    std::filebuf file_;
    std::int64_t size_;
};

}  // namespace reelpath
