// The cues of an SRT file, as plain text by time. It reads what it can of a sloppy file and passes over the rest.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace reelpath {

class Subtitles {
public:
    Subtitles() = default;

    // Takes any encoding that DecodeSubtitleFile knows. Never throws, whatever the content.
    static Subtitles Parse(std::string_view srt);

    // A cue holds from its start up to, not including, its end. Overlapping cues are lines in the order of their
    // starts. The text is valid UTF-8 and not markup.
    std::string TextAt(double seconds) const;

    bool IsEmpty() const { return cues_.empty(); }

private:
    struct Cue {
        double start = 0;
        double end = 0;
        std::string text;
        double latestEnd = 0;  // of this cue and all before it; unlike `end`, it can be searched by halves
    };

    std::vector<Cue> cues_;  // by start
};

}  // namespace reelpath
