// A clip of sound alone in the story, as the local server streams it: the play screen plays it over the picture
// that was there, with its subtitles, and the story goes on at its end.
#include "play/PlayForm.h"
#include "play/SamplePlay.h"
#include "playtest/Ffmpeg.h"
#include "playtest/TemporaryFolder.h"

namespace reelpath {
namespace {

class SoundOnlyClip : public SamplePlay {
protected:
    // The sample's clips, with the sound of the second in place of that clip.
    SoundOnlyClip() {
        for (const auto& clip : std::filesystem::directory_iterator(videosFolder)) {
            if (clip.path().filename() != "c1_ghost.mp4") create_symlink(clip.path(), videos / clip.path().filename());
        }
        MakeWithFfmpeg(videos / "c1_ghost.mp4",
                       fmt::format("-i '{}' -vn -c:a copy -f mp4", (videosFolder / "c1_ghost.mp4").string()));
        videosFolder = videos.Get();
    }

    TemporaryFolder videos;
};

TEST_F(SoundOnlyClip, PlaysOverTheLastPictureWithItsSubtitlesAndTheStoryGoesOn) {
    WaitLine("you brought the key");
    SkipToTheEnd();
    game->WaitClip("c1_ghost");
    WaitLine("A piano!");
    VideoPlayer& player = game->SharedPlayer();
    const double time = player.Time();
    game->Advance(1s);
    EXPECT_NEAR(player.Time(), time + 1, 0.05);
    EXPECT_TRUE(player.HasPicture());
    EXPECT_FALSE(game->IsShown("PlayForm:**/Failure"));
    KeepScreenshot(game->Screenshot(), "play-sound-alone-English");

    SetLanguage(Language::Japanese);
    Widgets::Find("PlayForm:Subtitles").Require<ClipSubtitles>().SetSubtitlesInfo();
    WaitLine("ピアノ");
    KeepScreenshot(game->Screenshot(), "play-sound-alone-Japanese");

    // Its choice comes at its time, and its end leads on.
    game->WaitShown(kSecondOption);
    game->WaitClip("wait_lobby");
    game->Click(kSecondOption);
    game->WaitClip("c1_switch");
    EXPECT_TRUE(Model().IsStoryPassed(102));
    EXPECT_FALSE(game->IsShown("PlayForm:**/Failure"));
}

}  // namespace
}  // namespace reelpath
