// The odd files of the play screen's footage table: the plain clips that they are made from, and a folder to make
// them in once for a whole suite.
#pragma once

#include <optional>
#include <string>

#include "playtest/Ffmpeg.h"
#include "playtest/TemporaryFolder.h"

namespace reelpath {

namespace footage {

// Seventy pictures in seven seconds that tell their number by their brightness, a keyframe each second and B-frames
// between, over a tone.
inline const std::string kCounting =
    "-f lavfi -i 'color=s=64x36:r=10:d=7,geq=lum=20+3*N:cb=128:cr=128' -f lavfi -i 'sine=f=400:d=7' ";
inline const std::string kCountingCodec = "-c:v libx264 -qp 4 -g 10 -bf 2 -sc_threshold 0 -c:a aac ";
// Red above, blue below and a green corner at the top left, over a tone: whichever way it is shown, one can tell.
inline std::string Colours(std::string_view size, int rate, double seconds) {
    return fmt::format(
        "-f lavfi -i 'color=red:s={0}:r={1}:d={2},drawbox=y=ih/2:h=ih/2:c=blue:t=fill,"
        "drawbox=w=iw/4:h=ih/2:c=lime:t=fill' -f lavfi -i 'sine=d={2}' ",
        size, rate, seconds);
}
inline const std::string kSmall = Colours("64x36", 25, 2);
// BT.601, which a large picture would not be taken for otherwise.
inline const std::string kColoursCodec = "-c:v libx264 -pix_fmt yuv420p -colorspace smpte170m -g 5 -bf 2 -c:a aac ";

// Four hundred bytes in the middle of the data, overwritten.
inline std::string Damaged(std::string bytes) {
    const size_t media = bytes.find("mdat");
    return bytes.replace(media + (bytes.size() - media) / 2, 400, 400, '\xFF');
}

}  // namespace footage

// The two plain clips that others are cut or copied from are made once, when a row first asks.
class FootageSources {
public:
    std::string Make(const std::string& name, const std::string& arguments) const {
        return MakeWithFfmpeg(folder_ / name, arguments);
    }
    std::string Write(const std::string& name, std::string_view bytes) const {
        ReplaceFile(folder_ / name, bytes);
        return folder_ / name;
    }
    const std::string& Counting() {
        return Once(counting_, "counting.mp4", footage::kCounting + footage::kCountingCodec);
    }
    const std::string& Upright() { return Once(upright_, "upright.mp4", footage::kSmall + footage::kColoursCodec); }

private:
    const std::string& Once(std::optional<std::string>& made, const std::string& name, const std::string& arguments) {
        if (!made) made = Make(name, arguments);
        return *made;
    }

    TemporaryFolder folder_;
    std::optional<std::string> counting_, upright_;
};

}  // namespace reelpath
