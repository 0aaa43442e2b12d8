// A player with a display, and clips whose pictures tell their own number by their brightness.
#pragma once

#include "engine/video/VideoPlayer.h"
#include "playtest/Ffmpeg.h"
#include "support/EngineTest.h"
#include "support/Loudness.h"

namespace reelpath {

// Picture() inverts the brightness of kCounting: black is 16 and white 235 in video luma, so green
// * 219 is 8 + 4 * N. Picture 12 has luma 72, which reads back as (56 - 8) / 4 = 12.
class VideoTest : public EngineTest {
protected:
    using enum VideoEvent;

    // Fifty pictures in two seconds, with a keyframe every ten and B-frames between.
    static inline const std::string kCounting = "-f lavfi -i 'color=s=160x90:r=25:d=2,geq=lum=24+4*N:cb=128:cr=128' ";
    // An amplitude of 0.707 gives an effective level of 0.5, the loudness the tests expect at full
    // volume.
    static inline const std::string kTone = "-f lavfi -i 'aevalsrc=0.707*sin(2*PI*400*t):s=44100:d=2' ";
    // The low -qp keeps neighbouring pictures, only 4 luma steps apart, distinguishable;
    // -sc_threshold 0 stops extra keyframes at scene changes.
    static inline const std::string kEncoding = "-c:v libx264 -qp 4 -g 10 -bf 2 -sc_threshold 0 ";

    explicit VideoTest(const HttpOptions& http = {}) : EngineTest(http) {
        Window::Get().SetWindowed({320, 180});
        player.onEvent.Add([this](VideoEvent event) { events.push_back(event); });
    }

    std::string MakeClip(const std::string& name, const std::string& arguments) {
        return MakeWithFfmpeg(gameFolder / "Media" / name, arguments);
    }
    std::string CountingClip(const std::string& more = "") {
        return MakeClip("counting.mp4", kCounting + kTone + kEncoding + more);
    }

    // -2 for black.
    int Picture() { return std::lround((ColorAt({0, 0}).g * 219 - 8) / 4); }

    // An event already in the list ends the wait at once, so call TakeEvents first to wait for
    // another of the same kind.
    void WaitFor(VideoEvent event) {
        game.WaitUntil([&] { return std::ranges::count(events, event) > 0; }, "a video event");
    }
    std::vector<VideoEvent> TakeEvents() { return std::exchange(events, {}); }

    std::vector<VideoEvent> events;
    Loudness loudness;
    VideoPlayer& player = Show(R"(<VideoPlayer name="Player"/>
                                  <VideoDisplay name="Display" anchor="stretch" player="../Player"/>
                                  <Label name="Line"><SubtitleDisplay player="../Player" label="."/></Label>)")
                              .Find<VideoPlayer>("Player");
};

}  // namespace reelpath
