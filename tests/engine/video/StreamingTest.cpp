// The player against a real TLS server.

#include "engine/video/VideoTest.h"
#include "support/TestServer.h"

namespace reelpath {
namespace {

// A base class rather than a member, and listed before VideoTest: bases are built in the order
// listed, so the server already exists when its certificate file is handed to VideoTest's
// constructor.
struct WithServer {
    TestServer server;
};

class StreamingTest : public WithServer, public VideoTest {
protected:
    StreamingTest() : VideoTest({.caFile = server.CertificateFile(), .stallTimeout = 3s}) {}

    // Noise makes it large enough to arrive in many pieces.
    std::string NoisyClip(const std::string& more) {
        return ReadFile(CountingClip("-vf 'pad=320:180:80:45,noise=c0s=8:c0f=t,format=yuv420p' " + more));
    }
};

TEST_F(StreamingTest, AClipWithItsIndexAtTheEndPlaysSeeksAndLoopsThroughADroppedConnection) {
    const std::string clip = ReadFile(CountingClip());
    server.ServeFile("a.mp4", clip, {.dropAfterBytes = clip.size() / 3});
    player.SetLooping(true);
    player.Open(server.Url("a.mp4?sign=1"), true);
    WaitFor(Started);
    player.Seek(1.7);
    WaitFor(FinishedSeeking);
    // At 25 pictures a second 1.7 s falls in picture 42, as 1.7 * 25 = 42.5.
    EXPECT_EQ(Picture(), 42);
    // The upper bound keeps the time just after the seek, 1.7 and on, from passing for the next
    // lap. Picture 12 is due from 0.48 to 0.52 s.
    game.WaitUntil([&] { return player.Time() > 0.49 && player.Time() < 1; }, "the next lap");
    EXPECT_EQ(Picture(), 12);
    // Nothing has taken the events since Open, so this also shows that neither the dropped
    // connection nor the loop raised one.
    EXPECT_THAT(events, ElementsAre(FirstFrameReady, Started, FinishedSeeking));
}

TEST_F(StreamingTest, PlaysWhatHasArrivedWaitsForTheRestAndGoesOn) {
    const std::string clip = NoisyClip("-movflags +faststart");
    server.ServeFile("a.mp4", clip, {.stallAfterBytes = clip.size() * 3 / 4});
    player.Open(server.Url("a.mp4"), true);
    game.WaitUntil([&] { return player.Time() > 0.7; }, "the part that has arrived");
    // Unhindered, 0.7 + 1.3 s would reach the end of the two seconds. The wait stays shorter than
    // the stall timeout of 3 s, so the player pauses in silence instead of failing.
    game.Advance(1.3s);
    EXPECT_LT(player.Time(), 1.6);
    EXPECT_LT(loudness.Now(), 0.001);
    server.ReleaseStalls();
    WaitFor(FinishedPlaying);
    // Two seconds at 25 a second: the wait cost no picture.
    EXPECT_EQ(player.GetStatistics().shownPictures, 50);
}

TEST_F(StreamingTest, RefusalsAndStallsAreFailures) {
    server.ServeFile("stalls.mp4", NoisyClip("-movflags +faststart"), {.stallAfterBytes = 200'000});
    std::string wrongHost = server.Url("stalls.mp4");
    wrongHost.replace(wrongHost.find("localhost"), 9, "127.0.0.1");
    for (const std::string& url : {server.Url("gone.mp4?secret"), wrongHost, server.Url("stalls.mp4")}) {
        player.Open(url, true);
        WaitFor(Failed);
        TakeEvents();
        EXPECT_EQ(log.Take("secret"), 0);
        EXPECT_EQ(log.Take("Cannot play the video"), 1);
    }
    // Two of the three URLs name this file, yet one request came: the wrong host is given up
    // before anything is asked of it, and a stall is not tried again.
    EXPECT_EQ(server.Requests("stalls.mp4").size(), 1u);
}

TEST_F(StreamingTest, AVideoThatHangsCanBeReplacedAndIsNotHeardOfAgain) {
    const HeldReply held = server.Hold("hangs.mp4");
    player.Open(server.Url("hangs.mp4"), true);
    game.WaitUntil([&] { return held.HasArrived(); }, "the request");
    player.Open(CountingClip(), true);
    WaitFor(Started);
    held.Release();
    // Longer than the two-second clip, so an event from the released request would show among
    // those of the clip.
    game.Advance(3s);
    EXPECT_THAT(events, ElementsAre(FirstFrameReady, Started, FinishedPlaying));

    // The engine can end while one hangs.
    server.Hold("hangs.mp4");
    player.Open(server.Url("hangs.mp4"), true);
    game.Step(2);
}

}  // namespace
}  // namespace reelpath
