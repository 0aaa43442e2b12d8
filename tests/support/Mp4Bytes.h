// Rewrites of an MP4 file's boxes that make the odd files of the tests: wrong headers, stripped descriptions, a
// mirrored picture. Each works on the bytes that ffmpeg wrote and throws when the box it needs is not there.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/system/Error.h"

namespace reelpath::mp4 {

// Big-endian, as MP4 stores its numbers.
inline void Put32(std::string& bytes, size_t at, std::int32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(static_cast<std::uint32_t>(value) >> (24 - 8 * i));
}

inline std::string Replaced(std::string bytes, std::string_view what, std::string_view by, size_t after = 0) {
    const size_t at = bytes.find(what, after);
    if (at == std::string::npos) throw Error("{} is not in the file", what);
    return bytes.replace(at, what.size(), by);
}

// The first track's header matrix, which players read as the display matrix: mirrored left to right, for a picture
// `width` pixels wide.
inline std::string Mirrored(std::string bytes, int width) {
    const size_t header = bytes.find("tkhd");
    if (header == std::string::npos) throw Error("the file has no track header");
    const size_t matrix = header + 4 + 40;
    Put32(bytes, matrix, -0x10000);
    Put32(bytes, matrix + 24, width << 16);
    return bytes;
}

// Multiplies the durations that the movie, track and media headers give, leaving the samples as they are.
inline std::string WithClaimedDuration(std::string file, double factor) {
    for (const auto& [box, offset] : {std::pair("mvhd", 20), std::pair("tkhd", 24), std::pair("mdhd", 20)}) {
        for (size_t at = file.find(box); at != file.npos; at = file.find(box, at + 4)) {
            auto* bytes = reinterpret_cast<std::uint8_t*>(file.data() + at + offset);
            const std::uint32_t duration = bytes[0] << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
            const auto claimed = static_cast<std::uint32_t>(duration * factor);
            for (int i = 0; i < 4; ++i) bytes[i] = static_cast<std::uint8_t>(claimed >> (24 - 8 * i));
        }
    }
    return file;
}

// The sound track's sample description, renamed so that no reader finds it.
inline std::string WithoutSoundDescription(std::string bytes) {
    const size_t sound = bytes.find("soun");
    return Replaced(std::move(bytes), "stsd", "free", sound);
}

// The AAC sound track's codec, made one that nobody knows.
inline std::string WithUnknownSound(std::string bytes) {
    return Replaced(Replaced(std::move(bytes), "mp4a", "zzzz"), "esds", "skip");
}

}  // namespace reelpath::mp4
