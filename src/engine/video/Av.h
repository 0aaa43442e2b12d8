// FFmpeg's headers, and owning pointers for its objects. For the engine's own sources only.
#pragma once

#include <memory>
#include <string_view>

#include "engine/system/Error.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace reelpath {

template <class T, void (*release)(T**)>
struct AvDeleter {
    void operator()(T* object) const { release(&object); }
};

template <class T, void (*release)(T**)>
using AvPtr = std::unique_ptr<T, AvDeleter<T, release>>;

using PacketPtr = AvPtr<AVPacket, av_packet_free>;
using FramePtr = AvPtr<AVFrame, av_frame_free>;

// Throws an Error for one of FFmpeg's failure codes.
inline void CheckAv(int result, std::string_view what) {
    if (result >= 0) return;
    char reason[AV_ERROR_MAX_STRING_SIZE];
    throw Error("{}: {}", what, av_make_error_string(reason, sizeof reason, result));
}

}  // namespace reelpath
