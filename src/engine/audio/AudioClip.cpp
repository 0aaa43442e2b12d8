/*
 * Turns the sound track of a media file into one OpenAL buffer. Load hands Decode to Background,
 * where the track is demuxed, decoded into a single run of samples and uploaded. Whatever Decode
 * throws comes back through the future and reaches the caller as text.
 */
#include "engine/audio/AudioClip.h"

#include <AL/al.h>

#include "engine/audio/AudioDevice.h"
#include "engine/system/Background.h"
#include "engine/system/FileStream.h"
#include "engine/video/Demuxer.h"
#include "engine/video/SoundDecoder.h"

namespace reelpath {
namespace {

// At 48,000 samples a second and 4 bytes each, this comes to about 230 MB.
constexpr double kLongestSeconds = 20 * 60;

AudioClipPtr Decode(const Path& file) {
    FileStream stream(file);
    Demuxer demuxer(stream);
    const AVStream* track = demuxer.Select(AVMEDIA_TYPE_AUDIO);
    if (!track) throw Error("it holds no sound");

    SoundDecoder decoder(*track);
    Pcm samples;
    const auto append = [&](double, const Pcm& part) { samples.insert(samples.end(), part.begin(), part.end()); };
    while (const PacketPtr packet = demuxer.Read()) {
        if (packet->stream_index == track->index) decoder.Decode(packet.get(), append);
        // Checked after each packet, so that a long file is given up on early instead of filling
        // the memory first.
        if (PcmSeconds(samples.size()) > kLongestSeconds) throw Error("it is too long to hold in memory");
    }
    // A null packet drains the samples that the decoder still holds back; without it the end of
    // the sound would be lost.
    decoder.Decode(nullptr, append);
    if (samples.empty()) throw Error("none of its sound can be decoded");
    return std::make_shared<AudioClip>(samples);
}

}  // namespace

void AudioClip::Load(const Path& file, std::function<void(AudioClipPtr, const std::string&)> done) {
    Background::Get().Run([file] { return Decode(file); },
                          [file, done](const std::shared_future<AudioClipPtr>& result) {
                              try {
                                  // This rethrows what Decode threw. The call for success stands
                                  // outside the try, so an exception from `done` itself is not
                                  // taken for a failed load and does not call it twice.
                                  result.get();
                              } catch (const std::exception& failure) {
                                  return done(nullptr, fmt::format("{}: {}", file.string(), failure.what()));
                              }
                              done(result.get(), {});
                          });
}

AudioClip::AudioClip(const Pcm& samples) : length_(PcmSeconds(samples.size())) {
    alGenBuffers(1, &buffer_);
    // OpenAL copies the samples, so the caller's may go afterwards.
    alBufferData(buffer_, AL_FORMAT_STEREO16, samples.data(), samples.size() * sizeof(StereoSample), kSampleRate);
}

AudioClip::~AudioClip() {
    // A clip may outlive the device, and then there is no context left to delete the buffer in.
    if (AudioDevice::Exists()) alDeleteBuffers(1, &buffer_);
}

}  // namespace reelpath
