/*
 * Drives video loading and the shared player through a test game and a scripted server. Both
 * fixture names are aliases of MediaTest, so their tests share its player, event list, log and
 * server. A test starts a load, waits for an event or a named clip, and then checks what was sent,
 * reported or logged. A held reply keeps a lookup open until the test releases it.
 */
#include "MediaTest.h"
#include "core/sound/SoundExtension.h"
#include "framework/SettingComponent.h"
#include "playtest/Commands.h"

namespace reelpath {
namespace {

using namespace VideoUtility;
using VideoSources = MediaTest;
using SharedPlayer = MediaTest;

// In an address the query and fragment are cut before the last slash and dot are sought:
// "a.b.mp4?next=/x/y.z" gives "a.b", not "y". Percent codes are decoded there too, while a path in
// the game folder keeps its "%25" and "#".
TEST(ClipNames, LeaveOutFolderExtensionQueryAndFragment) {
    const std::pair<const char*, const char*> cases[] = {
        {"Video/A01.mp4", "A01"},
        {"Video/100%25 #1.mp4", "100%25 #1"},
        {"https://host/v/a.b.mp4?next=/x/y.z", "a.b"},
        {"https://host/v/a%20b.mp4#t=1.5", "a b"},
        {"https://host/v/", ""},
        {"", ""},
    };
    for (const auto& [location, name] : cases) EXPECT_EQ(ClipName(location), name) << location;
}

TEST_F(VideoSources, LocalAndBuiltInVideosAskNothing) {
    gameFolder.Write("Media/Video/local.mp4", clip);
    LoadVideo(kStory, 1, Player(), "local", false);
    WaitFor(FirstFrameReady);
    EXPECT_TRUE(Player().IsPaused());

    LoadVideo(kBuiltIn, 0, Player(), "absent", true);
    WaitFor(Failed);
    EXPECT_EQ(log.Take(R"(Cannot play the video "Video/absent.mp4")"), 1);

    LoadStreamingAssetsVideo(kStory, 1, nullptr, "first", true);
    Settle();
    EXPECT_THAT(server.Requests(kQuery), IsEmpty());
}

TEST_F(VideoSources, TheQueryNamesTheStoryAndItsAnswerPlaysAtOnce) {
    const struct {
        int story, type, chapter, drama, sentType;
    } cases[] = {{kStory, 1, 3, 34, 1}, {99, 4, 0, 0, 4}, {kStory, 5, 3, 34, 0}, {kStory, -1, 3, 34, 0}};
    for (const auto& c : cases) {
        // Without the close, the wait below could be met by "first" still playing from the case
        // before.
        Player().Close();
        LoadVideo(c.story, c.type, Player(), "first", false);
        game->WaitClip("first");
        // Requests pile up over the cases, so the last one belongs to this case. Types 5 and -1
        // are sent as 0, and story 99 goes out with chapter and drama 0.
        const auto query = ReadJson<v1::QueryResourceReq>(server.Requests(kQuery).back().body);
        EXPECT_THAT((std::vector<int>{query.story_id(), query.chapter_id(), query.drama_id(), query.resource_type()}),
                    ElementsAre(c.story, c.chapter, c.drama, c.sentType));
    }
}

TEST_F(VideoSources, OnlyTheClipThatAsksForItLoops) {
    gameFolder.Write("Media/Video/local.mp4", clip);
    // Pairs a looping clip with a following one from the other source. A loop setting left over
    // from the first would keep the second from finishing.
    for (const auto& [loop, next] : {std::pair("first", "local"), std::pair("local", "second")}) {
        Play(loop, true);
        SeekTo(Player().Duration() - 0.2);
        game->WaitUntil([&] { return Player().Time() < 1; }, "the loop to wrap");
        Play(next);
        SeekTo(Player().Duration() - 0.2);
        WaitFor(FinishedPlaying);
    }
}

TEST_F(VideoSources, OnlyTheLatestRequestCountsAndClosingCancelsIt) {
    // An empty optional releases the reply as it was held, and Code(77) makes it an error. Neither
    // may displace the newer clip.
    for (const auto& late : {std::optional<ServerReply>(), std::optional(Code(77))}) {
        Player().Close();
        const HeldReply reply = LoadHeld("first");
        Play("second");
        late ? reply.Release(*late) : reply.Release();
        Settle();
        EXPECT_EQ(ClipName(Player().Location()), "second");
    }
    const HeldReply reply = LoadHeld("first");
    Player().Close();
    reply.Release();
    Settle();
    EXPECT_FALSE(Player().HasMedia());
    EXPECT_EQ(std::ranges::count(events, Failed), 0);
}

TEST_F(VideoSources, TheLastClipsEndIsNotReportedWhileTheNextIsLookedUp) {
    Play("first");
    const HeldReply reply = LoadHeld("second");
    // Cleared while the lookup is held, so the list at the end would show a finish reported
    // between here and the second clip's start.
    events.clear();
    Player().Seek(Player().Duration() - 0.1);
    game->WaitUntil([&] { return !Player().IsPlaying(); }, "the clip's end");
    EXPECT_TRUE(Player().HasPicture());
    reply.Release();
    game->WaitClip("second");
    EXPECT_THAT(events, ElementsAre(FirstFrameReady, Started));
}

TEST_F(VideoSources, AFailedQueryComesAsOneFailure) {
    for (const ServerReply& reply : {ServerReply{.status = 500}, Code(77), Data("{}"), Data(R"({"url":[]})")}) {
        Play("first", true);
        events.clear();
        server.AnswerOnce(kQuery, reply);
        Load("second");
        WaitFor(Failed);
        Settle();
        EXPECT_THAT(events, ElementsAre(Failed)) << reply.body;
        // The failed load ends the old clip but leaves its picture standing.
        EXPECT_FALSE(Player().HasMedia());
        EXPECT_TRUE(Player().HasPicture());
    }
    EXPECT_EQ(log.Take("code:500") + log.Take("names no address") + log.Take("cannot be read"), 3);
}

TEST_F(SharedPlayer, ScriptsCanWaitForItsClip) {
    Load("first");
    EXPECT_EQ(RunCommand(*game, "wait-clip first"), "ok");
    EXPECT_EQ(RunCommand(*game, "wait-clip second 0.5"), "error gave up waiting for the clip second after 0.5 s");
}

TEST_F(SharedPlayer, KeepsItsMasterVolumeAndMuteFromOneRunToTheNext) {
    MediaPlayerComponent& media = GameManager::MediaPlayer();
    Player().SetVolume(0.75f);
    EXPECT_EQ(media.GetVolume(), 0.75f);
    EXPECT_EQ(GameManager::Setting().GetFloat("Setting.MasterVolume"), 0.75f);
    EXPECT_FALSE(media.IsMute());

    media.SetVolume(0.25f);
    media.SetMute(true);
    // The volume reaches the "Sound" group, but the mute stays with the player.
    EXPECT_EQ(SoundExtension::GetVolume("Sound"), 0.25f);
    EXPECT_FALSE(SoundExtension::IsMuted("Sound"));

    // The second start has to take both values from the kept settings.
    Start();
    EXPECT_EQ(Player().Volume(), 0.25f);
    EXPECT_TRUE(Player().IsMuted());
}

}  // namespace
}  // namespace reelpath
