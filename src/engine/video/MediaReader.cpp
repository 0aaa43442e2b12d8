#include "engine/video/MediaReader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <thread>

extern "C" {
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

namespace reelpath {
namespace {

// Packets are read this far past the last decoded picture, so that the sound among them is decoded in good time.
constexpr double kReadAhead = 2.5;
constexpr size_t kMostPacketBytes = 32 << 20;
constexpr size_t kLargePacket = 512 << 10;
// A file keeps its tracks closer together than this. Sound that lags further has a gap, or has ended.
constexpr double kInterleave = 1.5;
// Sound whose time stamp is off by less is joined on as it is.
constexpr double kSoundJitter = 0.02;
// An encoder's padding makes the sound up to this much longer than the picture.
constexpr double kSoundPadding = 0.1;
// Files index their keyframes by when they are decoded, which B-frames put up to this long before they are shown.
constexpr double kSeekMargin = 0.5;
// B-frames hold the first picture back by up to this much behind the sound. A longer lead is the sound's own.
constexpr double kReorderDelay = 0.2;
// Time stamps are rounded, so a picture this little after the asked time is the one that was meant.
constexpr double kTimeRounding = 0.001;
// The length of a picture whose track tells no rate.
constexpr double kFallbackFrame = 1.0 / 25;
// Sound packets that gave nothing before the sound is taken for undecodable: a few seconds of any codec.
constexpr int kSilentPackets = 100;
// Silence is held in memory, so a time stamp that leaps further is taken for damage.
constexpr double kLongestGap = 600;

// Each further thread holds another picture in memory and delays the first one.
int DecoderThreads() {
    return std::clamp<int>(std::thread::hardware_concurrency() / 2, 1, 2);
}

bool IsPlanarYuv(int format) {
    constexpr AVPixelFormat kFormats[] = {AV_PIX_FMT_YUV420P,  AV_PIX_FMT_YUV422P,  AV_PIX_FMT_YUV444P,
                                          AV_PIX_FMT_YUVJ420P, AV_PIX_FMT_YUVJ422P, AV_PIX_FMT_YUVJ444P};
    return std::ranges::find(kFormats, format) != std::end(kFormats);
}

std::int64_t Samples(double seconds) {
    return std::llround(seconds * kSampleRate);
}

// Where a packet ends in its track's seconds; 0 when it tells no time.
double End(const AVPacket& packet, const AVStream& track) {
    return packet.pts == AV_NOPTS_VALUE ? 0 : (packet.pts + packet.duration) * av_q2d(track.time_base);
}

}  // namespace

MediaReader::MediaReader(ByteStream& bytes)
    : bytes_(bytes),
      demuxer_(bytes),
      pictureTrack_(demuxer_.Select(AVMEDIA_TYPE_VIDEO)),
      soundTrack_(demuxer_.Select(AVMEDIA_TYPE_AUDIO)),
      converter_(nullptr, sws_freeContext) {
    // Either track is worth having without the other.
    std::optional<std::string> pictureFailure;
    std::optional<std::string> soundFailure;
    try {
        if (pictureTrack_) picture_.emplace(*pictureTrack_, DecoderThreads());
    } catch (const Error& failure) {
        pictureFailure = failure.what();
        // Its packets would only be read to be skipped.
        demuxer_.Drop(*pictureTrack_);
        pictureTrack_ = nullptr;
    }
    try {
        if (soundTrack_) sound_.emplace(*soundTrack_);
    } catch (const Error& failure) {
        soundFailure = failure.what();
        soundTrack_ = nullptr;
    }
    if (!picture_ && !sound_) {
        if (pictureFailure) throw Error("{}", *pictureFailure);
        if (soundFailure) throw Error("it holds no picture, and its sound cannot be played: {}", *soundFailure);
        throw Error("it holds neither picture nor sound");
    }
    if (soundFailure) warning_ = fmt::format("plays silent, as its sound cannot be played: {}", *soundFailure);
    if (pictureFailure)
        warning_ = fmt::format("plays its sound alone, as its picture cannot be played: {}", *pictureFailure);

    const AVStream& main = MainTrack();
    originIsKnown_ = main.start_time != AV_NOPTS_VALUE;
    origin_ = originIsKnown_ ? main.start_time * av_q2d(main.time_base) : 0;
    claimed_ = demuxer_.Duration(main);
    if (!picture_ || !sound_) return;
    double soundEnd = demuxer_.Duration(*soundTrack_);
    if (soundTrack_->start_time != AV_NOPTS_VALUE) {
        const double soundStart = soundTrack_->start_time * av_q2d(soundTrack_->time_base);
        if (soundStart < origin_ - kReorderDelay) {
            claimed_ += origin_ - soundStart;
            origin_ = soundStart;
        }
        // A track's own duration runs from its own start, which a delayed sound puts after the picture's.
        if (soundTrack_->duration > 0) soundEnd += soundStart - origin_;
    }
    if (soundEnd > claimed_ + kSoundPadding) claimed_ = soundEnd;
}

void MediaReader::Seek(double time) {
    StartReadingAt(time);
    if (picture_) picture_->Reset();
    packets_.clear();
    packetBytes_ = 0;
    lapStart_ = 0;
    target_ = decodedUntil_ = time;
    candidate_.reset();
    lastPicture_.reset();
    soundUntil_ = Samples(time);
    pictures_.clear();
    samples_.clear();
}

void MediaReader::StartReadingAt(double time) {
    while (!originIsKnown_) {
        const PacketPtr packet = demuxer_.Read();
        if (!packet) break;
        LearnOrigin(*packet);
    }
    originIsKnown_ = true;
    // Sound alone goes back a little too, to start its decoder, but not before the start: an index without an entry
    // there refuses the seek.
    const double from = picture_ ? time - (time > 0 ? kSeekMargin : 0) : std::max(time - kSeekMargin, 0.0);
    demuxer_.Seek(MainTrack(), std::llround((origin_ + from) / av_q2d(MainTrack().time_base)));
    if (sound_) sound_->Reset();
    soundFlows_ = false;
    readUntil_.reset();
    atEnd_ = cutShort_ = false;
}

bool MediaReader::Step(bool wantsMore, bool looping) {
    if (cutShort_ && packets_.empty()) throw Error("it is cut short");
    // For sound alone, the queue holds only the ends of laps.
    if ((wantsMore || !picture_) && !packets_.empty()) {
        DecodePacket();
        return true;
    }
    // With no pictures to pace it, reading follows the player's want of sound alone.
    if (!wantsMore && (!picture_ || !WantsToReadAhead())) return false;
    if (atEnd_) {
        if (!looping) return false;
        lapStart_ += duration_;
        StartReadingAt(0);
    }
    ReadPacket();
    return true;
}

bool MediaReader::WantsToReadAhead() const {
    const bool farAhead = lapStart_ + readUntil_.value_or(0) > decodedUntil_ + kReadAhead;
    if (farAhead || packetBytes_ > kMostPacketBytes) return false;
    // Waiting for the network would keep the packets that are there from being decoded.
    const bool soundIsDue = sound_ && PcmSeconds(soundUntil_) < decodedUntil_;
    return soundIsDue || bytes_.HasBuffered(kLargePacket);
}

void MediaReader::ReadPacket() {
    PacketPtr packet = demuxer_.Read();
    if (!packet) return FinishLap();
    if (!originIsKnown_) LearnOrigin(*packet);
    if (soundTrack_ && packet->stream_index == soundTrack_->index) {
        if (!picture_) readUntil_ = std::max(readUntil_.value_or(0), End(*packet, *soundTrack_) - origin_);
        return DecodeSound(packet.get());
    }
    if (!picture_ || packet->stream_index != pictureTrack_->index) return;

    const double end = End(*packet, *pictureTrack_) - origin_;
    readUntil_ = std::max(readUntil_.value_or(0), end);
    seenUntil_ = std::max(seenUntil_, *readUntil_);
    PadSoundTo(lapStart_ + *readUntil_ - kInterleave);
    packetBytes_ += packet->size;
    packets_.push_back({std::move(packet), lapStart_});
}

// Fragments and Matroska headers tell no start, so the timeline begins with the first packet's time.
void MediaReader::LearnOrigin(const AVPacket& packet) {
    const bool isSound = soundTrack_ && packet.stream_index == soundTrack_->index;
    const bool isPicture = pictureTrack_ && packet.stream_index == pictureTrack_->index;
    if (packet.pts == AV_NOPTS_VALUE || (!isPicture && !isSound)) return;
    origin_ = packet.pts * av_q2d((isSound ? *soundTrack_ : *pictureTrack_).time_base);
    originIsKnown_ = true;
}

void MediaReader::FinishLap() {
    if (sound_) DecodeSound(nullptr);
    if (silentPackets_ > 0 && !soundCame_) silent_ = true;
    if (!readUntil_) throw Error("it is cut short");
    // What came before the cut is played first.
    cutShort_ =
        (pictureTrack_ && demuxer_.IsCutShort(*pictureTrack_)) || (soundTrack_ && demuxer_.IsCutShort(*soundTrack_));
    if (duration_ == 0 && !cutShort_) {
        const double soundEnd = PcmSeconds(soundUntil_) - lapStart_;
        // Sound alone ends where its packets do, which a seek past that end does not move.
        const double end = !picture_                                ? (*readUntil_ > 0 ? *readUntil_ : soundEnd)
                           : soundEnd > *readUntil_ + kSoundPadding ? soundEnd
                                                                    : *readUntil_;
        duration_ = std::max(end, kSoundPadding);
    }
    // Past a cut no more sound comes: the pictures before it are shown silent where its sound is missing.
    PadSoundTo(cutShort_ ? lapStart_ + *readUntil_ : LapEnd());
    packets_.push_back({nullptr, lapStart_});
    atEnd_ = true;
}

void MediaReader::DecodePacket() {
    const Packet packet = std::move(packets_.front());
    packets_.pop_front();
    std::vector<FramePtr> frames;
    try {
        if (picture_) picture_->Send(packet.data.get());
        while (FramePtr frame = picture_ ? picture_->Receive() : nullptr) frames.push_back(std::move(frame));
    } catch (const Error&) {
        // A damaged packet is left out, and the decoder hides the gap in the pictures that refer to it. Should no
        // picture ever come, the end of the file tells.
    }
    for (FramePtr& frame : frames) AddPicture(std::move(frame), packet.lapStart);
    if (packet.data) {
        packetBytes_ -= packet.data->size;
        return;
    }
    if (picture_) picture_->Reset();
    if (candidate_) pictures_.push_back(*std::exchange(candidate_, std::nullopt));
    target_.reset();
}

void MediaReader::AddPicture(FramePtr frame, double lapStart) {
    const std::optional<double> time = PictureTime(*frame, lapStart);
    if (!time) return;
    // Sound whose every packet fails is as good as none, once the picture is seen to play.
    if (silent_ && !soundCame_ && !warning_) warning_ = "plays silent, as none of its sound can be decoded";
    lastPicture_ = time;
    if (pictureTrack_->sample_aspect_ratio.num > 0) frame->sample_aspect_ratio = pictureTrack_->sample_aspect_ratio;
    ShowTurned(*frame);
    VideoFrame picture{*time, ToPlanes(std::move(frame))};
    if (target_ && *time <= *target_ + kTimeRounding) {
        candidate_ = std::move(picture);
        return;
    }
    if (candidate_) pictures_.push_back(*std::exchange(candidate_, std::nullopt));
    target_.reset();
    decodedUntil_ = *time;
    pictures_.push_back(std::move(picture));
}

// Some containers stamp only a few packets, so a picture without a time follows the one before it by a frame. One
// with none before it, just after a jump, is left out.
std::optional<double> MediaReader::PictureTime(const AVFrame& frame, double lapStart) const {
    if (frame.best_effort_timestamp != AV_NOPTS_VALUE)
        return lapStart + picture_->Seconds(frame.best_effort_timestamp) - origin_;
    if (!lastPicture_) return std::nullopt;
    if (frame.pkt_duration > 0) return *lastPicture_ + picture_->Seconds(frame.pkt_duration);
    const AVRational rate =
        pictureTrack_->avg_frame_rate.num > 0 ? pictureTrack_->avg_frame_rate : pictureTrack_->r_frame_rate;
    return *lastPicture_ + (rate.num > 0 ? av_q2d(av_inv_q(rate)) : kFallbackFrame);
}

// The container's turn and mirror go with each picture to where it is drawn.
void MediaReader::ShowTurned(AVFrame& frame) const {
    const std::uint8_t* matrix = av_stream_get_side_data(pictureTrack_, AV_PKT_DATA_DISPLAYMATRIX, nullptr);
    if (!matrix || av_frame_get_side_data(&frame, AV_FRAME_DATA_DISPLAYMATRIX)) return;
    if (AVFrameSideData* side = av_frame_new_side_data(&frame, AV_FRAME_DATA_DISPLAYMATRIX, 9 * sizeof(std::int32_t)))
        std::memcpy(side->data, matrix, side->size);
}

// The shader takes the usual formats as they are. The rare others are converted here.
FramePtr MediaReader::ToPlanes(FramePtr frame) {
    if (IsPlanarYuv(frame->format)) return frame;
    const auto format = static_cast<AVPixelFormat>(frame->format);
    converter_.reset(sws_getCachedContext(converter_.release(), frame->width, frame->height, format, frame->width,
                                          frame->height, AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr));
    FramePtr planes(av_frame_alloc());
    CheckAv(converter_ ? sws_scale_frame(converter_.get(), planes.get(), frame.get()) : AVERROR(ENOSYS),
            "its pictures cannot be converted");
    av_frame_copy_props(planes.get(), frame.get());
    if (av_pix_fmt_desc_get(format)->flags & AV_PIX_FMT_FLAG_RGB) {
        planes->colorspace = AVCOL_SPC_SMPTE170M;
        planes->color_range = AVCOL_RANGE_MPEG;
    }
    return planes;
}

void MediaReader::DecodeSound(const AVPacket* packet) {
    if (packet && !soundCame_ && ++silentPackets_ == kSilentPackets) silent_ = true;
    sound_->Decode(packet, [this](double fileTime, const Pcm& samples) {
        const double time = lapStart_ + fileTime - origin_;
        const bool joinsOn = soundFlows_ && std::abs(time - PcmSeconds(soundUntil_)) < kSoundJitter;
        if (!joinsOn) PadSoundTo(time);
        const std::int64_t count = std::ssize(samples);
        const std::int64_t first = joinsOn ? 0 : std::clamp<std::int64_t>(soundUntil_ - Samples(time), 0, count);
        const double end = SoundEnd();
        const std::int64_t room = std::isfinite(end) ? Samples(end) - soundUntil_ : count;
        const std::int64_t taken = std::clamp<std::int64_t>(room, 0, count - first);
        samples_.insert(samples_.end(), samples.begin() + first, samples.begin() + first + taken);
        soundUntil_ += taken;
        soundFlows_ |= taken > 0;
        soundCame_ |= taken > 0;
    });
}

// The encoder pads the sound past the picture, which would be heard at the start of the next lap. Until the end has
// been read, the header's duration tells where to cut, as long as the picture has not been found to go on past it.
double MediaReader::SoundEnd() const {
    if (duration_ > 0) return LapEnd();
    // Sound alone is the whole clip: nothing tells where padding would begin.
    if (!picture_) return std::numeric_limits<double>::infinity();
    const bool claimHolds = claimed_ > 0 && readUntil_.value_or(0) <= claimed_ + kSoundPadding;
    return claimHolds ? lapStart_ + claimed_ : std::numeric_limits<double>::infinity();
}

void MediaReader::PadSoundTo(double time) {
    time = std::min(time, SoundEnd());
    if (!sound_ || time <= PcmSeconds(soundUntil_)) return;
    if (time > PcmSeconds(soundUntil_) + kLongestGap) throw Error("its time stamps are damaged");
    samples_.resize(samples_.size() + Samples(time) - soundUntil_);
    soundUntil_ = Samples(time);
}

}  // namespace reelpath
