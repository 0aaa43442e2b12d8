/*
 * Plays generated clips and checks events, clock, screen picture and loudness against worked-out
 * numbers. A counting clip shows 25 pictures a second, so the picture at time t is t * 25 rounded
 * down. Events pile up in the fixture's list, which WaitFor searches and TakeEvents empties, so
 * what an assertion sees depends on the last take.
 */
#include "engine/video/VideoTest.h"

namespace reelpath {
namespace {

using VideoPlayerTest = VideoTest;

TEST_F(VideoPlayerTest, EachEventComesOnceAndEveryPictureAtItsTime) {
    CountingClip();
    player.Open("counting.mp4", false);
    game.Advance(1s);
    EXPECT_THAT(TakeEvents(), ElementsAre(FirstFrameReady));
    EXPECT_EQ(Picture(), 0);
    EXPECT_NEAR(player.Duration(), 2, 0.001);
    EXPECT_LT(loudness.Now(), 0.001);

    player.Play();
    WaitFor(Started);
    game.Advance(0.5s);
    EXPECT_NEAR(player.Time(), 0.5, 0.001);
    EXPECT_EQ(Picture(), 12);
    EXPECT_NEAR(loudness.Now(), 0.5, 0.05);

    player.Pause();
    game.Advance(1s);
    EXPECT_TRUE(player.IsPaused());
    EXPECT_EQ(Picture(), 12);
    EXPECT_LT(loudness.Now(), 0.001);

    player.SetVolume(0.5f);
    player.Play();
    game.Advance(1s);
    EXPECT_NEAR(loudness.Now(), 0.25, 0.03);
    game.Advance(1s);
    // Play at the end neither restarts the clip nor reports Started again: the clock stays at the
    // duration and the count at 50 pictures.
    player.Play();
    game.Advance(1s);
    EXPECT_THAT(events, ElementsAre(Started, FinishedPlaying));
    EXPECT_EQ(player.Time(), player.Duration());
    EXPECT_EQ(Picture(), 49);
    EXPECT_EQ(player.GetStatistics().shownPictures, 50);
    EXPECT_FALSE(player.IsPlaying() || player.IsPaused());
}

TEST_F(VideoPlayerTest, ASeekLandsOnTheAskedTimeAndReportsOnce) {
    player.Open(CountingClip(), false);
    player.Seek(1.01);
    WaitFor(FinishedSeeking);
    EXPECT_THAT(TakeEvents(), ElementsAre(FirstFrameReady, FinishedSeeking));
    EXPECT_EQ(Picture(), 25);

    // Asked time, reported time, picture. 0.79 s (19.75) needs the last picture before the
    // keyframe at 20, and 0.8 s that keyframe itself. 99 and -3 are clamped to the clip's ends.
    const std::tuple<double, double, int> cases[] = {{0.79, 0.79, 19}, {0.8, 0.8, 20}, {0.37, 0.37, 9},
                                                     {99, 2, 49},      {-3, 0, 0},     {1.75, 1.75, 43}};
    for (const auto& [asked, time, picture] : cases) {
        // The second seek overtakes this one before a frame has run, so one FinishedSeeking covers
        // both, and Time() gives the new target at once.
        player.Seek(1.2);
        player.Seek(asked);
        EXPECT_NEAR(player.Time(), time, 0.001);
        game.Advance(0.2s);
        EXPECT_THAT(TakeEvents(), ElementsAre(FinishedSeeking)) << asked;
        EXPECT_NEAR(player.Time(), time, 0.001);
        EXPECT_EQ(Picture(), picture) << asked;
    }

    player.Seek(player.Duration());
    player.Play();
    game.Advance(0.2s);
    EXPECT_THAT(TakeEvents(), ElementsAre(Started, FinishedSeeking, FinishedPlaying));
    // Started comes once for an opened clip: played again from 1.5 s, it reports only the seek and
    // the end.
    player.Seek(1.5);
    player.Play();
    game.Advance(1s);
    EXPECT_THAT(TakeEvents(), ElementsAre(FinishedSeeking, FinishedPlaying));
}

TEST_F(VideoPlayerTest, TheSoundStaysWithThePictureAfterASeek) {
    // The factor gte(t,1.5) is 0 before 1.5 s and 1 from then on. Its comma is escaped because
    // ffmpeg would otherwise read it as the break between two filters.
    const std::string burst = "-f lavfi -i 'aevalsrc=0.7*sin(2*PI*400*t)*gte(t\\,1.5):s=44100:d=2' ";
    player.Open(MakeClip("burst.mp4", kCounting + burst + kEncoding), true);
    WaitFor(Started);
    // Lies between the keyframes at 0.8 and 1.2 s, so decoding has to begin before the target.
    // Sound left at that earlier point would put the burst at a wrong player time.
    player.Seek(1.13);
    game.WaitUntil([&] { return loudness.Now() > 0.2; }, "the burst");
    EXPECT_NEAR(player.Time(), 1.51, 0.01);
}

TEST_F(VideoPlayerTest, ALoopWrapsWithoutAGapUntilItIsTurnedOff) {
    player.SetLooping(true);
    player.Open(CountingClip(), true);
    WaitFor(Started);
    game.Advance(1.5s);
    // This reading is dropped, so that the next one covers the five seconds in which the clip
    // wraps at 2, 4 and 6 s.
    loudness.TakeQuietest();
    game.Advance(5s);
    EXPECT_NEAR(player.Time(), 0.5, 0.001);
    EXPECT_EQ(Picture(), 12);
    // 6.5 s have passed since the start: three full rounds, then pictures 0 to 12, which makes 13
    // more.
    EXPECT_EQ(player.GetStatistics().shownPictures, 3 * 50 + 13);
    EXPECT_GT(loudness.TakeQuietest(), 0.4);

    player.SetLooping(false);
    game.Advance(3s);
    EXPECT_THAT(events, ElementsAre(FirstFrameReady, Started, FinishedPlaying));
    EXPECT_EQ(Picture(), 49);
}

TEST_F(VideoPlayerTest, TheLastPictureStaysUntilTheNextClipsFirstOrTheClose) {
    const std::string clip = CountingClip();
    player.Open(clip, true);
    player.Seek(1.9);
    const Subscription next = player.onEvent.Subscribe([&](VideoEvent event) {
        if (event == FinishedPlaying) player.Open(clip, true);
    });
    WaitFor(FinishedPlaying);
    // Otherwise the first clip's Started would still be in the list, and the wait for the second
    // clip's would return at once.
    TakeEvents();
    EXPECT_EQ(Picture(), 49);
    WaitFor(Started);
    EXPECT_EQ(Picture(), 0);

    player.Close();
    game.Advance(0.1s);
    EXPECT_EQ(Picture(), -2);
    EXPECT_FALSE(player.HasMedia());
    EXPECT_LT(loudness.Now(), 0.001);
}

TEST_F(VideoPlayerTest, FilesOfEveryMakePlayToTheirEnd) {
    // Name, arguments and duration, which is that of the longer track: 0.3 s of sound leaves 2 s,
    // 3 s of sound makes it 3. variable.mp4 keeps pictures 0 to 4, 24 and 46 to 49 at their own
    // times, so the checks below still hold.
    const std::tuple<const char*, std::string, double> cases[] = {
        {"silent.mp4", kCounting + kEncoding + "-movflags +faststart", 2},
        {"short-sound.mp4", kCounting + "-f lavfi -i sine=d=0.3 " + kEncoding, 2},
        {"long-sound.mp4", kCounting + "-f lavfi -i sine=d=3 -ac 6 " + kEncoding, 3},
        {"variable.mp4", kCounting + kTone + kEncoding + "-vf 'select=lt(n\\,5)+eq(n\\,24)+gt(n\\,45)' -fps_mode vfr",
         2},
        {"ten-bits.mkv", kCounting + kTone + kEncoding + "-pix_fmt yuv420p10le -c:a flac", 2},
        {"fragments.mp4", kCounting + kTone + kEncoding + "-movflags frag_keyframe+delay_moov", 2},
    };
    for (const auto& [name, arguments, duration] : cases) {
        SCOPED_TRACE(name);
        player.Open(MakeClip(name, arguments), true);
        WaitFor(Started);
        game.Advance(0.98s);
        EXPECT_EQ(Picture(), 24);
        game.Advance((duration - 0.98 + 0.1) * 1s);
        EXPECT_THAT(TakeEvents(), ElementsAre(FirstFrameReady, Started, FinishedPlaying));
        EXPECT_NEAR(player.Time(), duration, 0.05);
        EXPECT_EQ(Picture(), 49);
    }
}

TEST_F(VideoPlayerTest, ColoursFollowTheStreamsMatrixAndRangeAndTheShapeIsKept) {
    for (const char* coding :
         {"out_color_matrix=bt709 -colorspace bt709", "out_color_matrix=bt601 -colorspace smpte170m",
          "out_color_matrix=bt709:out_range=pc -colorspace bt709 -color_range pc"}) {
        SCOPED_TRACE(coding);
        // At aspect 1 the 44x90 pixels become a square 180 units wide in the 320x180 window, so
        // its right edge is at x = 90: 85 is green, 95 black. The white box fills the top 20 of 90
        // rows, from y = 50 up, so y = 80 also tells top from bottom.
        player.Open(
            MakeClip("green.mp4", fmt::format("-f lavfi -i 'color=0x28C850:s=44x90:d=0.2,format=rgb24,"
                                              "drawbox=h=20:c=white:t=fill' -pix_fmt yuv420p -aspect 1 -vf scale={}",
                                              coding)),
            false);
        WaitFor(FirstFrameReady);
        TakeEvents();
        const Color green = ColorAt({85, -80});
        EXPECT_LT(glm::distance(Vec3(green.r, green.g, green.b) * 255.f, Vec3(0x28, 0xC8, 0x50)), 4);
        EXPECT_THAT(ColorAt({0, 80}), LooksLike(1, 1, 1));
        EXPECT_THAT(ColorAt({95, 0}), LooksLike(0, 0, 0));
    }
}

TEST_F(VideoPlayerTest, BadVideosFailOnceAndSayWhy) {
    // With +faststart the index comes before the picture data. The half file therefore keeps its
    // index, and overwriting the data up to the file's end leaves the index whole.
    const std::string whole = ReadFile(CountingClip("-movflags +faststart"));
    gameFolder.Write("Media/empty.mp4", "");
    gameFolder.Write("Media/cut.mp4", whole.substr(0, whole.size() / 2));
    // Damage that leaves nothing to decode; a damaged packet here and there is left out.
    const size_t data = whole.find("mdat") + 4;
    gameFolder.Write("Media/damaged.mp4",
                     std::string(whole).replace(data, whole.size() - data, whole.size() - data, '\xFF'));
    gameFolder.Write("Media/list.mp4", "ffconcat version 1.0\nfile counting.mp4\n");
    gameFolder.Write("Media/list.m3u8", "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2,\ncounting.mp4\n#EXT-X-ENDLIST\n");
    // Files with nothing to play: no track of either kind, and sound of a kind that nothing decodes or all damaged.
    gameFolder.Write("Media/cues.srt", "1\n00:00:00,000 --> 00:00:01,000\nHello\n");
    MakeClip("cues.mkv", fmt::format("-i '{}' -c:s srt", (gameFolder / "Media/cues.srt").string()));
    const std::string sound = ReadFile(MakeClip("sound.m4a", kTone + "-movflags +faststart"));
    // Each new name has four letters like the old one, so the boxes keep their sizes and positions
    // and only the kind of sound becomes unknown.
    gameFolder.Write("Media/unknown-sound.m4a",
                     std::string(sound).replace(sound.find("mp4a"), 4, "zzzz").replace(sound.find("esds"), 4, "skip"));
    const size_t soundData = sound.find("mdat") + 4;
    gameFolder.Write("Media/damaged.m4a",
                     std::string(sound).replace(soundData, sound.size() - soundData, sound.size() - soundData, '\xFF'));
    // Location, and part of the logged cause. counting.mp4 does exist, so the "../" name and the
    // two lists are refused for what they are, not for a missing file.
    const std::pair<const char*, const char*> cases[] = {
        {"gone.mp4", "no such file"},
        {"/dev/zero", "no such file"},
        {"../Media/counting.mp4", "not a name inside"},
        {"file:///etc/passwd", "only http and https"},
        {"empty.mp4", "not a whole"},
        {"list.mp4", "not a whole"},
        {"list.m3u8", "not a whole"},
        {"cues.mkv", "neither picture nor sound"},
        {"unknown-sound.m4a", "no picture, and its sound cannot be played"},
        {"cut.mp4", "cut short"},
        {"damaged.mp4", "none of its pictures can be decoded"},
        {"damaged.m4a", "none of its sound can be decoded"},
    };
    for (const auto& [location, cause] : cases) {
        SCOPED_TRACE(location);
        player.Open(location, true);
        EXPECT_THAT(events, IsEmpty());
        game.Advance(3s);
        // A file that is cut or damaged further on may start before it fails, so these two events
        // are allowed; Failed must still come exactly once.
        std::erase_if(events, [](VideoEvent event) { return event == FirstFrameReady || event == Started; });
        EXPECT_THAT(TakeEvents(), ElementsAre(Failed));
        EXPECT_EQ(log.Take(cause), 1);
        EXPECT_FALSE(player.HasMedia() || player.IsPlaying());
    }
}

TEST_F(VideoPlayerTest, PlayersRunSideBySideAndOneThatIsCoveredStandsStill) {
    const std::string clip = CountingClip();
    player.Open(clip, true);
    SceneObject& above = Show(R"(<VideoPlayer name="P"/><VideoDisplay name="D" anchor="stretch" player="../P"/>)",
                              R"(opaque="true" sortingOrder="1")");
    // With the upper player muted, the silence checked below also proves that the covered one
    // makes no sound.
    above.Find<VideoPlayer>("P").SetMuted(true);
    above.Find<VideoPlayer>("P").Open(clip, true);
    game.Advance(1s);
    EXPECT_THAT(events, ElementsAre(FirstFrameReady, Started));
    EXPECT_EQ(player.Time(), 0);
    EXPECT_EQ(Picture(), 24);
    EXPECT_LT(loudness.Now(), 0.001);

    above.Destroy();
    // The uncovered player goes on from 0, where it stood, so it is at picture 12 and not at 37,
    // as 1.5 s would give.
    game.Advance(0.5s);
    EXPECT_EQ(Picture(), 12);
}

TEST_F(VideoPlayerTest, SubtitlesFollowSeeksAndGoWithTheirVideo) {
    gameFolder.Write("Media/a.srt", "1\n00:00:00,200 --> 00:00:00,600\nOne\n\n2\n00:00:01,500 --> 00:00:09,000\nTwo\n");
    player.Open(CountingClip(), true);
    EXPECT_FALSE(player.LoadSubtitles("../Media/a.srt"));
    EXPECT_TRUE(player.LoadSubtitles("a.srt"));
    std::string seen;
    // These hit One, the gap, Two, One again after a jump back, and the very start of Two, which
    // already counts as inside it.
    for (const double time : {0.3, 1.0, 1.6, 0.25, 1.5}) {
        player.Seek(time);
        game.Step();
        seen += game.Text("TestForm:Line") + ",";
    }
    EXPECT_EQ(seen, "One,,Two,One,Two,");
    player.Open(player.Location(), true);
    player.Seek(1.6);
    game.Step();
    EXPECT_EQ(game.Text("TestForm:Line"), "");
}

}  // namespace
}  // namespace reelpath
