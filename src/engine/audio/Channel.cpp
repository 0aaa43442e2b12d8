/*
 * Owns one OpenAL source for its whole life and wraps the few calls that its users share.
 */
#include "engine/audio/Channel.h"

#include <AL/alext.h>

#include "engine/system/Math.h"

namespace reelpath {

Channel::Channel() {
    alGenSources(1, &id_);
    // Sends left and right straight to their speakers, without virtual placement in space.
    alSourcei(id_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

Channel::~Channel() {
    alDeleteSources(1, &id_);
}

int Channel::Get(int property) const {
    ALint value = 0;
    alGetSourcei(id_, property, &value);
    return value;
}

bool Channel::IsPlaying() const {
    return Get(AL_SOURCE_STATE) == AL_PLAYING;
}

void Channel::SetGain(float gain) {
    alSourcef(id_, AL_GAIN, Clamp01(gain));
}

}  // namespace reelpath
