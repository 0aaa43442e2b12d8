// One of the mixer's sources, playing flat stereo.
#pragma once

namespace reelpath {

class Channel {
public:
    Channel();
    Channel(const Channel&) = delete;
    ~Channel();

    unsigned Id() const { return id_; }
    int Get(int property) const;

    bool IsPlaying() const;
    void SetGain(float gain);

private:
    unsigned id_ = 0;
};

}  // namespace reelpath
