// Files as phones, editors and encoders make them: extra tracks, damage, turned pictures, huge frames.
#include <fstream>

#include "engine/video/VideoTest.h"
#include "support/Mp4Bytes.h"

namespace reelpath {
namespace {

using OddFilesTest = VideoTest;

// Red above, blue below, and a green corner at the top left: whichever way it is shown, one can tell.
std::string Frames(const std::string& size, int rate = 25) {
    return fmt::format(
        "-f lavfi -i 'color=red:s={}:r={}:d=1,drawbox=y=ih/2:h=ih/2:c=blue:t=fill,"
        "drawbox=w=iw/4:h=ih/2:c=lime:t=fill' ",
        size, rate);
}
const std::string kSmall = Frames("64x36");
const std::string kSound = "-f lavfi -i 'sine=d=1' ";
// The pictures are turned into YUV by the BT.601 matrix, which large ones would not be taken for.
const std::string kPlain = "-c:v libx264 -pix_fmt yuv420p -colorspace smpte170m -g 5 -bf 2 -c:a aac ";

// How the picture is meant to be seen; the planes' (u, v), from the top left, is shown at the returned place.
enum class Turn { None, Left, Right, Over, Mirror };
Vec2 Shown(Turn turn, Vec2 uv) {
    switch (turn) {
        case Turn::None: return uv;
        case Turn::Left: return {uv.y, 1 - uv.x};
        case Turn::Right: return {1 - uv.y, uv.x};
        case Turn::Over: return {1 - uv.x, 1 - uv.y};
        case Turn::Mirror: return {1 - uv.x, uv.y};
    }
    return uv;
}

std::string PeakMemory() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return line;
    return "";
}

struct OddFile {
    const char* name;
    std::string arguments;
    // Rewrites the made file's bytes.
    std::string (*patch)(std::string);
    // The warning that the log should hold once; none is empty.
    const char* warning;
    Turn turn;
    // The shape of the picture as shown, in the 320 x 180 window.
    float width;
};

TEST_F(OddFilesTest, WhatCanBePlayedIsPlayedUprightToItsEnd) {
    const std::string subtitles = (gameFolder / "Media/cues.srt").string();
    gameFolder.Write("Media/cues.srt", "1\n00:00:00,000 --> 00:00:00,500\nHello\n");
    // An encoder leaves the turn out; a copy of the streams keeps it.
    const std::string upright = MakeClip("upright.mp4", kSmall + kSound + kPlain);
    // Sound of a kind that is decoded, none of whose packets can be.
    const std::string sound = ReadFile(MakeClip("sound.m4a", kSound + "-c:a aac -movflags +faststart"));
    const size_t soundData = sound.find("mdat") + 4;
    gameFolder.Write("Media/damaged.m4a",
                     std::string(sound).replace(soundData, sound.size() - soundData, sound.size() - soundData, 'Z'));
    const std::string damagedSound = (gameFolder / "Media/damaged.m4a").string();
    const OddFile cases[] = {
        {"caption-track.mp4", kSmall + kSound + "-i '" + subtitles + "' -map 0 -map 1 -map 2 -c:s mov_text " + kPlain,
         nullptr, "", Turn::None, 320},
        {"caption-first.mkv", "-i '" + subtitles + "' " + kSmall + kSound + "-map 0 -map 1 -map 2 -c:s srt " + kPlain,
         nullptr, "", Turn::None, 320},
        {"time-code.mp4", kSmall + kSound + "-timecode 01:00:00:00 " + kPlain, nullptr, "", Turn::None, 320},
        // Other containers, from broadcast, discs, old cameras and the web.
        {"transport-stream.ts", kSmall + kSound + kPlain, nullptr, "", Turn::None, 320},
        {"program-stream.mpg", kSmall + kSound + "-c:v mpeg2video -q:v 2 -pix_fmt yuv420p -g 5 -c:a mp2 ", nullptr, "",
         Turn::None, 320},
        {"old-camera.avi", kSmall + kSound + "-c:v mpeg4 -q:v 2 -pix_fmt yuv420p -g 5 -c:a libmp3lame ", nullptr, "",
         Turn::None, 320},
        {"web.flv", kSmall + kSound + kPlain, nullptr, "", Turn::None, 320},
        {"two-pictures.mp4",
         kSmall + kSound + "-f lavfi -i 'color=yellow:s=32x18:r=25:d=1' -map 0 -map 1 -map 2 " + kPlain, nullptr, "",
         Turn::None, 320},
        {"unknown-picture-first.mp4",
         kSmall + kSound + "-f lavfi -i 'color=yellow:s=32x18:r=25:d=1' -map 2 -map 0 -map 1 " + kPlain,
         [](std::string bytes) {
             return mp4::Replaced(mp4::Replaced(bytes, "avc1", "zzzz", bytes.find("stsd")), "avcC", "skip",
                                  bytes.find("stsd"));
         },
         "", Turn::None, 320},
        {"unknown-sound.mp4", kSmall + kSound + kPlain, mp4::WithUnknownSound,
         "plays silent, as its sound cannot be played", Turn::None, 320},
        {"damaged-sound.mp4", "-i '" + upright + "' -i '" + damagedSound + "' -map 0:v -map 1:a -c copy", nullptr,
         "plays silent, as none of its sound can be decoded", Turn::None, 320},
        {"no-sound-description.mp4", kSmall + kSound + kPlain, mp4::WithoutSoundDescription,
         "plays silent, as its sound cannot be played", Turn::None, 320},
        {"damaged.mp4", kSmall + kSound + kPlain + "-movflags +faststart",
         [](std::string bytes) {
             const size_t middle = bytes.find("mdat") + (bytes.size() - bytes.find("mdat")) / 2;
             return bytes.replace(middle, 400, 400, '\xFF');
         },
         "", Turn::None, 320},
        {"turned-left.mp4", "-i '" + upright + "' -c copy -metadata:s:v rotate=90", nullptr, "", Turn::Left, 101.25f},
        {"turned-right.mp4", "-i '" + upright + "' -c copy -metadata:s:v rotate=270", nullptr, "", Turn::Right,
         101.25f},
        {"turned-over.mp4", "-i '" + upright + "' -c copy -metadata:s:v rotate=180", nullptr, "", Turn::Over, 320},
        {"mirrored.mp4", kSmall + kSound + kPlain,
         [](std::string bytes) { return mp4::Mirrored(std::move(bytes), 64); }, "", Turn::Mirror, 320},
        {"4k60.mp4", Frames("3840x2160", 60) + kSound + kPlain + "-preset ultrafast -t 0.5", nullptr, "", Turn::None,
         320},
        {"8k.mp4", Frames("7680x4320") + kSound + kPlain + "-preset ultrafast -t 0.3", nullptr, "", Turn::None, 320},
    };
    for (const auto& [name, arguments, patch, warning, turn, width] : cases) {
        SCOPED_TRACE(name);
        const Path clip = MakeClip(name, arguments);
        if (patch) gameFolder.Write(fmt::format("Media/{}", name), patch(ReadFile(clip)));
        player.Open(name, true);
        game.WaitUntil([&] { return std::ranges::count(events, FinishedPlaying) + std::ranges::count(events, Failed); },
                       "the end of the video");
        game.Advance(0.2s);
        EXPECT_THAT(TakeEvents(), ElementsAre(FirstFrameReady, Started, FinishedPlaying));
        EXPECT_NEAR(player.Time(), player.Duration(), 0.05);
        EXPECT_EQ(log.Take(*warning ? warning : "The video"), *warning ? 1 : 0);

        // The last picture stays. Bars stand beside a picture that is taller than the window.
        const auto at = [&](Vec2 uv) {
            const Vec2 shown = Shown(turn, uv);
            return ColorAt({(shown.x - 0.5f) * width, (0.5f - shown.y) * 180});
        };
        EXPECT_THAT(at({0.6f, 0.25f}), LooksLike(1, 0, 0));
        EXPECT_THAT(at({0.5f, 0.75f}), LooksLike(0, 0, 1));
        EXPECT_THAT(at({0.1f, 0.2f}), LooksLike(0, 1, 0));
        if (width < 320) {
            EXPECT_THAT(ColorAt({(width / 2 + 160) / 2, 0}), LooksLike(0, 0, 0));
        }
        player.Close();
    }
    // The game as a whole, with the largest pictures decoded and drawn. The sanitizers' shadow memory and quarantine
    // would count in it too, so it is held to its bound only in a plain build.
    const std::string peak = PeakMemory();
    ASSERT_FALSE(peak.empty());
#ifndef __SANITIZE_ADDRESS__
    EXPECT_LT(std::stol(peak.substr(6)), 1 << 20) << peak;
#endif
}

}  // namespace
}  // namespace reelpath
