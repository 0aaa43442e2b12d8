// Files as editors, packagers and phones write them: fragments, edit lists, shifted tracks, headers that are wrong.

#include <thread>

#include "engine/system/FileStream.h"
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
            // A container that stamps its packets from a clock of its own.
            {"transport-stream.ts", "-i " + base + " -c copy", 2},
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

// The sound of a clip taken out by itself, as editors export it: it plays over the picture that was there before.
TEST_F(OddTimingTest, SoundAlonePlaysOverTheLastPictureToItsEndSeeksAndLoops) {
    // The tone pauses from 1 to 1.5 seconds, which shows where a seek has landed in the sound.
    const std::string before = MakeClip(
        "before.mp4",
        kCounting + "-f lavfi -i 'aevalsrc=0.707*sin(2*PI*400*t)*(lt(t\\,1)+gte(t\\,1.5)):s=44100:d=2' " + kEncoding);
    // An encoder pads its last frame with silence, which only a copy of the sound leaves out; a loop plays it.
    const struct {
        const char* name;
        const char* arguments;
        bool gapless;
        // The picture track is of a kind that nothing decodes, which the log tells once for each opening.
        bool unknownPicture = false;
    } kinds[] = {{"copied.m4a", "-vn -c:a copy", true},
                 {"fragments.m4a", "-vn -c:a aac -movflags frag_keyframe+empty_moov", false},
                 {"lame.mp3", "-vn -c:a libmp3lame", false},
                 {"opus.mka", "-vn -c:a libopus", false},
                 {"far-stamps.mka", "-vn -c:a libopus -output_ts_offset 1000", false},
                 {"vorbis.ogg", "-vn -c:a libvorbis", false},
                 {"pcm.wav", "-vn -c:a pcm_s16le", false},
                 {"lossless.flac", "-vn -c:a flac", false},
                 {"adts.aac", "-vn -c:a aac", false},
                 // Cover art is no picture of the clip.
                 {"cover.m4a",
                  "-f lavfi -i 'color=red:s=64x36:d=0.04' -map 0:a -map 1:v -c:a copy -c:v mjpeg "
                  "-disposition:v attached_pic",
                  true},
                 {"unknown-picture.mp4", "-c copy", true, true}};
    for (const auto& [name, arguments, gapless, unknownPicture] : kinds) {
        std::string file = ReadFile(MakeClip(name, fmt::format("-i '{}' {}", before, arguments)));
        if (unknownPicture) {
            const size_t description = file.find("stsd");
            file.replace(file.find("avc1", description), 4, "zzzz").replace(file.find("avcC", description), 4, "skip");
            gameFolder.Write(fmt::format("Media/{}", name), file);
        }
        server.ServeFile(name, file);
        for (const std::string& location : {std::string(name), server.Url(name)}) {
            SCOPED_TRACE(location);
            // With nothing before it, the screen is black.
            player.Close();
            player.Open(location, true);
            WaitFor(Started);
            game.Advance(0.5s);
            EXPECT_NEAR(player.Time(), 0.5, 0.001);
            EXPECT_GT(loudness.Now(), 0.3);
            EXPECT_EQ(Picture(), -2);

            player.Open(before, true);
            player.Seek(1.9);
            WaitFor(FinishedPlaying);
            ASSERT_EQ(Picture(), 49);
            TakeEvents();
            player.Open(location, true);
            WaitFor(Started);
            game.Advance(0.8s);
            EXPECT_THAT(events, ElementsAre(FirstFrameReady, Started));
            EXPECT_NEAR(player.Time(), 0.8, 0.001);
            EXPECT_GT(loudness.Now(), 0.3);
            game.Advance(1.4s);
            EXPECT_THAT(TakeEvents(), ElementsAre(FirstFrameReady, Started, FinishedPlaying));
            EXPECT_NEAR(player.Time(), 2, 0.05);
            EXPECT_NEAR(player.Duration(), 2, 0.05);
            EXPECT_LT(loudness.Now(), 0.001);
            EXPECT_EQ(Picture(), 49);

            for (const double time : {0.33, 1.01, 1.7}) {
                player.Seek(time);
                game.Advance(0.3s);
                EXPECT_THAT(TakeEvents(), ElementsAre(FinishedSeeking)) << time;
                EXPECT_NEAR(player.Time(), time, 0.001);
            }
            player.Seek(1.13);
            player.Play();
            game.WaitUntil([&] { return loudness.Now() > 0.3; }, "the tone after its pause");
            // A fragmented file keeps the encoder's priming of 23 ms before the sound.
            EXPECT_NEAR(player.Time(), 1.51, 0.025);
            EXPECT_THAT(TakeEvents(), ElementsAre(FinishedSeeking));
            player.Seek(1.7);
            player.SetLooping(true);
            player.Play();
            game.Advance(0.2s);
            loudness.TakeQuietest();
            game.Advance(1s);
            // The clock starts on the frame after Play.
            EXPECT_NEAR(player.Time(), 1.7 + 1.2 - player.Duration(), 0.02);
            const float quietest = loudness.TakeQuietest();
            if (gapless) {
                EXPECT_GT(quietest, 0.3);
            }
            player.SetLooping(false);
            game.Advance(2s);
            EXPECT_THAT(TakeEvents(), ElementsAre(FinishedSeeking, FinishedPlaying));
            EXPECT_EQ(Picture(), 49);
            EXPECT_EQ(log.Take("plays its sound alone, as its picture cannot be played"), unknownPicture ? 2 : 0);
        }
    }
}

// With no pictures to pace it, the reading of a long sound keeps only a little ahead of where the player is.
TEST_F(OddTimingTest, SoundAloneIsReadOnlyALittleAheadOfThePlayer) {
    const Path file = MakeClip("long.m4a", "-f lavfi -i 'sine=d=60' -c:a aac");
    DecoderThread decoder(std::make_shared<FileStream>(file), false);
    const auto readyUntil = [&](double playedTo) {
        decoder.PlayedTo(playedTo);
        // No player tells the game clock to wait for this decoder, so it is waited for in real time.
        for (int i = 0; i < 2000 && (!decoder.GetProgress().start || decoder.IsBusy()); ++i)
            std::this_thread::sleep_for(10ms);
        return decoder.GetProgress().readyUntil;
    };
    EXPECT_THAT(readyUntil(0), testing::AllOf(testing::Ge(2), testing::Le(2.5)));
    EXPECT_THAT(readyUntil(30), testing::AllOf(testing::Ge(32), testing::Le(32.5)));
    decoder.Seek(50);
    EXPECT_THAT(readyUntil(50), testing::AllOf(testing::Ge(52), testing::Le(52.5)));
    EXPECT_GE(readyUntil(59), 59.9);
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
