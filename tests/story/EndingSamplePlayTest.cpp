// An ending reached in play on the local server: the play screen hands over to the ending screen, which loops the
// ending's video, and the way back leads to the chapter's map.
#include "engine/video/VideoPlayer.h"
#include "media/VideoUtility.h"
#include "play/SamplePlay.h"
#include "support/Sample.h"

namespace reelpath {
namespace {

using namespace std::chrono_literals;

class EndingSamplePlay : public SamplePlay {
protected:
    // The first clip leads to "The Thirty-First Night", the sample's perfect ending.
    EndingSamplePlay() : SamplePlay(7031) {
        UseRealForm("EndingForm");
        UseBareForm("StorylineForm");
    }
};

TEST_F(EndingSamplePlay, ThePlayScreenGivesWayToTheEndingWhichLeadsBackToTheMap) {
    SkipToTheEnd();
    game->WaitClip("c7_stay");
    SkipToTheEnd();
    game->WaitForm("EndingForm");
    game->Step(2);
    EXPECT_FALSE(Widgets::TryFindForm("PlayForm"));
    EXPECT_TRUE(game->IsShown("EndingForm:Big/PerfectEndingName"));
    const auto& player = Widgets::Find("EndingForm:MediaPlayer").Require<VideoPlayer>();
    game->WaitUntil([&] { return player.HasStarted(); }, "the ending's video");
    EXPECT_EQ(VideoUtility::ClipName(player.Location()), "end_marquee");

    game->WaitShown(kEndingStoryline, 5s);
    game->Click(kEndingStoryline);
    game->WaitForm("StorylineForm");
    EXPECT_EQ(std::any_cast<int>(Bare("StorylineForm").data), 7);
}

}  // namespace
}  // namespace reelpath
