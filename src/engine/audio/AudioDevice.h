// The sound output. A silent one mixes in step with the game's clock and plays to nobody, so that sounds still take
// their time.
#pragma once

#include <memory>
#include <span>

#include "engine/audio/Pcm.h"
#include "engine/system/Service.h"
#include "engine/system/Signal.h"

namespace reelpath {

class AudioDevice : public Service<AudioDevice> {
public:
    // It is silent all the same when the system has no sound device.
    explicit AudioDevice(bool silent);

    bool IsSilent() const { return silent_; }

    // Once a frame.
    void Update(double seconds);

    // What a silent device would have played.
    Signal<std::span<const StereoSample>> onMixed;

private:
    bool Open(void* device);

    bool silent_;
    double samplesDue_ = 0;
    // OpenAL's versions name these two types differently, so they cannot be declared here.
    std::unique_ptr<void, void (*)(void*)> device_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace reelpath
