/*
 * Feeds FFmpeg's container parser from a ByteStream through two callbacks and hands out the
 * packets of the selected tracks. The constructor opens the container with every track discarded,
 * so Select has to come before Read for packets to arrive. A stream exception cannot cross
 * FFmpeg's C code, so the callbacks store it and return an error code, and Check throws it again
 * on the C++ side.
 */
#include "engine/video/Demuxer.h"

#include <algorithm>
#include <mutex>

namespace reelpath {
namespace {

constexpr int kBufferSize = 64 * 1024;

// Containers that hold their own data. Playlists and the like are not among them.
constexpr const char* kFormats = "mov,matroska,mp3,ogg,wav,flac,mpegts,mpeg,avi,flv,aac";
// Of those, the ones whose header tells what their tracks hold; the others have their first packets looked into.
constexpr std::string_view kToldByHeader[] = {"mov,mp4,m4a,3gp,3g2,mj2", "matroska,webm", "mp3", "ogg", "wav", "flac"};

// Stands in for FFmpeg's own opener, so a container that refers to another file or address gets
// EPERM.
int RefuseToOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) {
    return AVERROR(EPERM);
}

}  // namespace

Demuxer::Demuxer(ByteStream& bytes) : bytes_(bytes) {
    // Failures come back as codes, and the rest is chatter.
    static std::once_flag silenced;
    std::call_once(silenced, av_log_set_level, AV_LOG_QUIET);

    auto* buffer = static_cast<std::uint8_t*>(av_malloc(kBufferSize));
    io_.reset(avio_alloc_context(buffer, kBufferSize, 0, this, ReadBytes, nullptr, SeekBytes));
    AVFormatContext* format = avformat_alloc_context();
    format->pb = io_.get();
    format->io_open = RefuseToOpen;
    format->format_whitelist = av_strdup(kFormats);
    format->protocol_whitelist = av_strdup("none");
    const int result = avformat_open_input(&format, "", nullptr, nullptr);
    // Ownership is taken before Check may throw. On failure FFmpeg has already freed the context
    // and set the pointer to null.
    format_.reset(format);
    Check(result, "it is not a whole MP4, Matroska, MP3, Ogg, WAV, FLAC, MPEG, AVI, FLV or AAC file");
    // The slow look into the first packets is left out where the header tells enough.
    if (std::ranges::find(kToldByHeader, std::string_view(format->iformat->name)) == std::end(kToldByHeader)) {
        Check(avformat_find_stream_info(format, nullptr), "its tracks cannot be told apart");
    }
    for (unsigned i = 0; i < format->nb_streams; ++i) format->streams[i]->discard = AVDISCARD_ALL;
}

// FFmpeg may have replaced the buffer since the constructor, so it is freed through the context,
// which does not free it itself.
void Demuxer::FreeIo(AVIOContext** io) {
    av_freep(&(*io)->buffer);
    avio_context_free(io);
}

int Demuxer::ReadBytes(void* self, std::uint8_t* buffer, int size) {
    auto& demuxer = *static_cast<Demuxer*>(self);
    try {
        const size_t count = demuxer.bytes_.Read({buffer, static_cast<size_t>(size)});
        return count > 0 ? static_cast<int>(count) : AVERROR_EOF;
    } catch (const std::exception&) {
        demuxer.streamFailure_ = std::current_exception();
        return AVERROR_EXIT;
    }
}

std::int64_t Demuxer::SeekBytes(void* self, std::int64_t offset, int whence) {
    auto& demuxer = *static_cast<Demuxer*>(self);
    try {
        // This asks for the length and moves nothing.
        if (whence & AVSEEK_SIZE) return demuxer.bytes_.Size().value_or(AVERROR(ENOSYS));
        if ((whence & ~AVSEEK_FORCE) != SEEK_SET || offset < 0) return AVERROR(EINVAL);
        demuxer.bytes_.Seek(offset);
        return offset;
    } catch (const std::exception&) {
        demuxer.streamFailure_ = std::current_exception();
        return AVERROR_EXIT;
    }
}

// The stored failure is never cleared, so after one every later Check throws it, even with a good
// result.
void Demuxer::Check(int result, std::string_view what) const {
    if (streamFailure_) std::rethrow_exception(streamFailure_);
    CheckAv(result, what);
}

const AVStream* Demuxer::Select(AVMediaType kind) {
    // A track that this build cannot decode is passed over for one that it can, and the file's default comes first.
    AVStream* chosen = nullptr;
    // Ranks run from 0 to 3: a decodable track that is not the default gets 2 and beats an
    // undecodable default with 1.
    const auto rank = [](const AVStream& track) {
        const bool decodable = avcodec_find_decoder(track.codecpar->codec_id) != nullptr;
        return 2 * decodable + ((track.disposition & AV_DISPOSITION_DEFAULT) != 0);
    };
    for (AVStream* track : std::span(format_->streams, format_->nb_streams)) {
        if (track->codecpar->codec_type != kind || (track->disposition & AV_DISPOSITION_ATTACHED_PIC)) continue;
        // On a tie the earlier track stays.
        if (!chosen || rank(*track) > rank(*chosen)) chosen = track;
    }
    if (chosen) chosen->discard = AVDISCARD_DEFAULT;
    return chosen;
}

void Demuxer::Drop(const AVStream& track) {
    format_->streams[track.index]->discard = AVDISCARD_ALL;
}

double Demuxer::Duration(const AVStream& track) const {
    // In units of the track's time base: 90000 at 1/30000 is 3 seconds.
    if (track.duration > 0) return track.duration * av_q2d(track.time_base);
    return format_->duration > 0 ? static_cast<double>(format_->duration) / AV_TIME_BASE : 0;
}

bool Demuxer::IsCutShort(const AVStream& track) {
    const int count = avformat_index_get_entries_count(&track);
    const AVIndexEntry* last = count > 0 ? avformat_index_get_entry(const_cast<AVStream*>(&track), count - 1) : nullptr;
    const auto size = bytes_.Size();
    // An entry at 900 of 200 bytes ends at 1100, past a stream of 1000. Without an index or a
    // known size the answer is false.
    return last && size && last->pos + last->size > *size;
}

PacketPtr Demuxer::Read() {
    PacketPtr packet(av_packet_alloc());
    const int result = av_read_frame(format_.get(), packet.get());
    // The end counts as success here, yet still passes through Check, so a stored stream failure
    // is not taken for a normal end.
    Check(result == AVERROR_EOF ? 0 : result, "it is damaged or cut short");
    if (result == AVERROR_EOF) packet.reset();
    return packet;
}

void Demuxer::Seek(const AVStream& track, std::int64_t timeStamp) {
    // The time stamp is in the track's own time base, not in seconds.
    Check(av_seek_frame(format_.get(), track.index, timeStamp, AVSEEK_FLAG_BACKWARD), "it cannot be sought in");
}

}  // namespace reelpath
