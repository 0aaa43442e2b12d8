// Files as editors, packagers and phones write them: fragments, edit lists, shifted tracks, headers that are wrong.

#include "engine/video/VideoTest.h"
#include "support/Mp4Bytes.h"
#include "support/TestServer.h"

namespace reelpath {
namespace {

struct WithServer {
    TestServer server;
};

class OddTimingTest : public WithServer, public VideoTest {
protected:
    OddTimingTest() : VideoTest({.caFile = server.CertificateFile()}) {}

    struct Odd {
        const char* name;
        std::string arguments;
        // Where the data ends, and where its first picture, numbered `first`, is due.
        double end;
        double pictureStart = 0;
        int first = 0;
    };

    // The counting clip's number at a time of the timeline; its last picture stays while the sound goes on.
    static int PictureAt(const Odd& odd, double time) {
        return std::min(49,
                        odd.first + std::max(0, static_cast<int>(std::floor((time - odd.pictureStart) * 25 + 0.01))));
    }

    std::vector<Odd> MakeOddFiles() {
        const std::string base = CountingClip();
        const std::string whole = ReadFile(base);
        gameFolder.Write("Media/long-header.mp4", mp4::WithClaimedDuration(whole, 3));
        gameFolder.Write("Media/short-header.mp4", mp4::WithClaimedDuration(whole, 0.4));
        const std::string av = kCounting + kTone;
        return {
            {"fragments.mp4", av + kEncoding + "-movflags frag_keyframe+empty_moov", 2},
            {"indexed.mp4", av + kEncoding + "-movflags frag_keyframe+empty_moov+default_base_moof+global_sidx", 2},
            {"dash.mp4", av + kEncoding + "-movflags dash+global_sidx", 2},
            {"long-header.mp4", "", 2},
            {"short-header.mp4", "", 2},
            {"shifted.mp4", "-itsoffset 0.5 -i " + base + " -i " + base + " -map 0:v -map 1:a -c copy", 2.5, 0.5},
            {"delayed.mp4", "-i " + base + " -itsoffset 0.5 -i " + base + " -map 0:v -map 1:a -c copy", 2.5},
            {"mid-gop.mp4", "-ss 0.5 -i " + base + " -c copy", 1.48, 0, 13},
            {"pyramid.mp4", av + "-c:v libx264 -qp 4 -g 10 -bf 3 -b_strategy 0 -x264-params b-pyramid=normal", 2},
            {"far-stamps.mp4", av + kEncoding + "-output_ts_offset 1000", 2},
            {"far-stamps.mkv", av + kEncoding + "-output_ts_offset 1000", 2},
        };
    }

    void PlaysToItsRealEndAndSeeks(const Odd& odd, const std::string& location) {
        player.Open(location, true);
        WaitFor(Started);
        game.Advance(odd.end * 1s - 0.3s);
        EXPECT_THAT(events, ElementsAre(FirstFrameReady, Started));
        EXPECT_EQ(Picture(), PictureAt(odd, player.Time()));
        game.Advance(1s);
        EXPECT_THAT(TakeEvents(), ElementsAre(FirstFrameReady, Started, FinishedPlaying));
        EXPECT_NEAR(player.Time(), odd.end, 0.05);
        EXPECT_NEAR(player.Duration(), odd.end, 0.05);
        EXPECT_EQ(Picture(), 49);

        for (const double time : {0.33, 1.01, odd.end - 0.3}) {
            player.Seek(time);
            game.Advance(0.3s);
            EXPECT_THAT(TakeEvents(), ElementsAre(FinishedSeeking)) << time;
            EXPECT_NEAR(player.Time(), time, 0.001);
            EXPECT_EQ(Picture(), PictureAt(odd, time)) << time;
        }
        player.Play();
        game.Advance(1s);
        EXPECT_THAT(TakeEvents(), ElementsAre(FinishedPlaying));
        EXPECT_NEAR(player.Time(), odd.end, 0.05);
    }
};

TEST_F(OddTimingTest, EachPlaysToWhereItsDataEndsAndSeeksLandOnTheAskedTime) {
    for (const Odd& odd : MakeOddFiles()) {
        SCOPED_TRACE(odd.name);
        if (!odd.arguments.empty()) MakeClip(odd.name, odd.arguments);
        PlaysToItsRealEndAndSeeks(odd, odd.name);
    }
}

TEST_F(OddTimingTest, EachPlaysTheSameOverHttps) {
    for (const Odd& odd : MakeOddFiles()) {
        SCOPED_TRACE(odd.name);
        if (!odd.arguments.empty()) MakeClip(odd.name, odd.arguments);
        server.ServeFile(odd.name, ReadFile(gameFolder / "Media" / odd.name));
        PlaysToItsRealEndAndSeeks(odd, server.Url(odd.name));
    }
}

TEST_F(OddTimingTest, ACutFilePlaysWhatItHasThenEndsOnce) {
    const std::pair<const char*, const char*> cases[] = {{"fragments.mp4", "-movflags frag_keyframe+empty_moov"},
                                                         {"whole.mkv", ""},
                                                         {"whole.mp4", "-movflags +faststart"}};
    for (const auto& [name, more] : cases) {
        const std::string whole = ReadFile(MakeClip(name, kCounting + kTone + kEncoding + more));
        // Where the cut falls decides which track runs out first.
        for (const int tenths : {6, 7}) {
            SCOPED_TRACE(fmt::format("{} cut after {}0%", name, tenths));
            gameFolder.Write("Media/cut", whole.substr(0, whole.size() * tenths / 10));
            player.Open("cut", true);
            double reached = 0;
            for (int i = 0; i < 30; ++i) {
                game.Advance(0.1s);
                reached = std::max(reached, player.Time());
            }
            // It may end where its data ends, or tell that it was cut.
            const auto failures = std::ranges::count(events, Failed);
            EXPECT_EQ(std::ranges::count(TakeEvents(), FinishedPlaying) + failures, 1);
            EXPECT_EQ(log.Take("cut short"), failures);
            EXPECT_GT(reached, 0.5);
        }
    }
}

}  // namespace
}  // namespace reelpath
