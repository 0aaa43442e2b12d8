/*
 * Opens the system's sound output or, when silence is asked for or nothing else opens, a loopback
 * device that mixes on demand. A real device is mixed by OpenAL itself, so Update has work just
 * for the silent one: it renders the samples that the elapsed time calls for and emits them.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>

#include <AL/alext.h>

#include "engine/system/Error.h"

namespace reelpath {
namespace {

void CloseDevice(void* device) {
    alcCloseDevice(static_cast<ALCdevice*>(device));
}

void DestroyContext(void* context) {
    // A context must not be current when it is destroyed. It also has to go before its device,
    // which the order of the members sees to.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context));
}

}  // namespace

AudioDevice::AudioDevice(bool silent)
    : silent_(silent), device_(nullptr, CloseDevice), context_(nullptr, DestroyContext) {
    if (!silent_ && Open(alcOpenDevice(nullptr))) return;
    // The exchange makes the device silent and tells whether it already was, so the warning is
    // left out when silence was asked for.
    if (!std::exchange(silent_, true)) Log::Warning("There is no sound device; the game will be silent.");
    if (!Open(alcLoopbackOpenDeviceSOFT(nullptr))) throw Error("the sound mixer does not start");
}

bool AudioDevice::Open(void* device) {
    // Only a loopback device takes its format from these.
    constexpr ALCint kAttributes[] = {ALC_FREQUENCY,
                                      kSampleRate,
                                      ALC_FORMAT_CHANNELS_SOFT,
                                      ALC_STEREO_SOFT,
                                      ALC_FORMAT_TYPE_SOFT,
                                      ALC_SHORT_SOFT,
                                      ALC_HRTF_SOFT,
                                      ALC_FALSE,
                                      0};
    device_.reset(device);
    if (device) context_.reset(alcCreateContext(static_cast<ALCdevice*>(device), kAttributes));
    return context_ && alcMakeContextCurrent(static_cast<ALCcontext*>(context_.get()));
}

void AudioDevice::Update(double seconds) {
    if (!silent_) return;
    // After a long stall at most one second is added, which bounds the buffer below.
    samplesDue_ += std::min(seconds, 1.0) * kSampleRate;
    Pcm mixed(std::lround(samplesDue_));
    if (mixed.empty()) return;
    // The rounding error is carried over, so that the sound keeps up with the clock. At 144 frames
    // a second 333.33 samples are due: 333 are mixed, and the next frame has 333.67 due and mixes
    // 334.
    samplesDue_ -= mixed.size();
    alcRenderSamplesSOFT(static_cast<ALCdevice*>(device_.get()), mixed.data(), mixed.size());
    onMixed.Emit(mixed);
}

}  // namespace reelpath
