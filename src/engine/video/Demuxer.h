// Takes one stream of bytes apart into packets. It never opens anything else, whatever the bytes ask for.
// Failures throw an Error.
#pragma once

#include <exception>

#include "engine/system/ByteStream.h"
#include "engine/video/Av.h"

namespace reelpath {

class Demuxer {
public:
    explicit Demuxer(ByteStream& bytes);

    // The main track of a kind, or null. Only selected tracks are read.
    const AVStream* Select(AVMediaType kind);
    // Reads that track no more.
    void Drop(const AVStream& track);

    // In seconds, as the header claims; 0 when the file does not say.
    double Duration(const AVStream& track) const;

    // The track's index places data past the end of the bytes: the file has lost its tail.
    bool IsCutShort(const AVStream& track);

    // Null at the end.
    PacketPtr Read();

    // To the last keyframe of the track at or before a time stamp.
    void Seek(const AVStream& track, std::int64_t timeStamp);

private:
    static void FreeIo(AVIOContext** io);
    static int ReadBytes(void* self, std::uint8_t* buffer, int size);
    static std::int64_t SeekBytes(void* self, std::int64_t offset, int whence);

    // Prefers the cause that the stream gave to FFmpeg's code for it.
    void Check(int result, std::string_view what) const;

    ByteStream& bytes_;
    std::exception_ptr streamFailure_;
    AvPtr<AVIOContext, FreeIo> io_;
    AvPtr<AVFormatContext, avformat_close_input> format_;
};

}  // namespace reelpath
