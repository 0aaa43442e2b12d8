// A whole sound, decoded and ready for the mixer.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/Pcm.h"
#include "engine/system/Files.h"

namespace reelpath {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
public:
    // Decodes on another thread. In a later frame `done` gets the clip, or null and the cause.
    static void Load(const Path& file, std::function<void(AudioClipPtr, const std::string& error)> done);

    explicit AudioClip(const Pcm& samples);
    AudioClip(const AudioClip&) = delete;
    ~AudioClip();

    // In seconds.
    float Length() const { return length_; }
    unsigned Buffer() const { return buffer_; }

private:
    float length_;
    unsigned buffer_ = 0;
};

}  // namespace reelpath
