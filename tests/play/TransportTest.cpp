// The transport controls of the play screen, played with keys and clicks.
#include "engine/ui/Image.h"
#include "play/PlayTest.h"

namespace reelpath {
namespace {

using namespace testing;

class Transport : public PlayTest {
protected:
    Transport() {
        // A chapter whose only story ends it with a favor change.
        moreRows["Chapter"] = R"({"Id":3,"type":1,"openId":81,"endId":[81]})";
        moreRows["Story"] = R"({"Id":81,"chapter":3,"relativeId":810})";
        // The reward starts with 1, the kind whose banner takes 4.28 s; the skip to this chapter's
        // end relies on it.
        moreRows["Drama"] = R"({"Id":810,"storyId":81,"videoId":"favor_end","task":1,"reward":"1:1:5"})";
    }

    // The sprite's name tells a button's state, so the tests read it in place of pixels. The
    // button must have a sprite.
    static std::string SpriteOf(std::string_view button) {
        return Widgets::Find(fmt::format("PlayForm:**/{}", button)).Require<Image>().GetSprite()->Name();
    }
    void ShowBar() {
        game->Click("PlayForm:Video");
        EXPECT_TRUE(game->IsShown("PlayForm:**/PlayCtrl"));
    }
};

TEST_F(Transport, TheForwardControlsWaitForAPassedStoryAndTheBackOnesAlwaysWork) {
    Open(11);
    game->WaitClip("plain");
    // Far enough in for a jump back to show, and under 5 s, so that going back lands at the start.
    game->Advance(1.5s);
    ShowBar();
    EXPECT_EQ(SpriteOf("btn_fwd5s"), "fwd5_disable");
    EXPECT_EQ(SpriteOf("btn_SkipForward"), "skip_fwd_disable");
    EXPECT_EQ(SpriteOf("btn_Pause"), "pause");
    game->Key("D");
    game->Advance(0.2s);
    game->Click("PlayForm:**/btn_fwd5s");
    // About 1.7 s have been played by now, so this range holds only if both the key and the click
    // were ignored.
    EXPECT_THAT(Player().Time(), AllOf(Gt(1.5), Lt(2.2)));
    game->Key("Left");
    EXPECT_LT(Player().Time(), 0.1);
    EXPECT_TRUE(Player().IsPlaying());
    EXPECT_THAT(server.Requests("pass_story"), IsEmpty());

    // The same story is opened again, now marked as passed, so the mark alone accounts for the
    // different behaviour.
    Leave();
    Model().SetStoryNodePassed(11);
    Open(11);
    game->WaitClip("plain");
    ShowBar();
    EXPECT_EQ(SpriteOf("btn_fwd5s"), "fwd5");
    game->Hover("PlayForm:**/btn_SkipForward");
    EXPECT_EQ(SpriteOf("btn_SkipForward"), "skip_fwd_press");
    game->Key("D");
    game->WaitClip("direct");
    // Skipping to the end still reports the story, and just once.
    EXPECT_THAT(server.Requests("pass_story"), SizeIs(1));
}

TEST_F(Transport, SpacePausesAndAKeyTooSoonAfterTheLastIsIgnored) {
    Open(11);
    game->WaitClip("plain");
    game->Key("Space");
    EXPECT_TRUE(Player().IsPaused());
    EXPECT_TRUE(game->IsShown("PlayForm:**/PlayCtrl"));
    EXPECT_EQ(SpriteOf("btn_Pause"), "play");
    // Pressed with no time in between, so it is ignored and the clip stays paused; the next press,
    // 0.2 s later, counts.
    game->Key("Space");
    EXPECT_TRUE(Player().IsPaused());
    game->Advance(0.2s);
    game->Key("Space");
    EXPECT_TRUE(Player().IsPlaying());
    EXPECT_EQ(SpriteOf("btn_Pause"), "pause");
    game->Advance(3.1s);
    EXPECT_FALSE(game->IsShown("PlayForm:**/PlayCtrl"));
}

// The bar says that the clip is paused for as long as it is, and hides as usual once it plays again.
TEST_F(Transport, APausedClipKeepsItsBarUntilItPlaysAgain) {
    Open(11);
    game->WaitClip("plain");
    // The clip's end brings nothing new meanwhile.
    const HeldReply pass = server.Hold("pass_story");
    game->Advance(0.3s);
    game->Key("Space");
    // Longer than the 3.1 s after which the bar of a playing clip is gone, so only the pause can
    // be keeping it.
    game->Advance(5s);
    EXPECT_TRUE(Player().IsPaused());
    EXPECT_TRUE(game->IsShown("PlayForm:**/PlayCtrl"));
    EXPECT_EQ(SpriteOf("btn_Pause"), "play");
    game->Key("Space");
    // The hiding time starts when the clip plays again: the bar is still there after 2 s and gone
    // after 3.2 s.
    game->Advance(2s);
    EXPECT_TRUE(game->IsShown("PlayForm:**/PlayCtrl"));
    game->Advance(1.2s);
    EXPECT_FALSE(game->IsShown("PlayForm:**/PlayCtrl"));
}

TEST_F(Transport, PausingStopsTheVoiceAndPlayingBringsItBackInStep) {
    const AudioSource& voice = GiveAVoiceTo("plain");
    Open(11);
    game->WaitUntil([&] { return voice.IsPlaying(); }, "the voice");
    game->Advance(1s);
    game->Key("Space");
    game->Step(2);
    EXPECT_FALSE(voice.IsPlaying());
    game->Advance(0.5s);
    game->Key("Space");
    game->Step(3);
    EXPECT_TRUE(voice.IsPlaying());
    // Compared with the clip and not with the voice's own earlier time: a voice that ran on
    // through the pause would be off by about 0.5 s, and one that began anew by about 1 s.
    EXPECT_NEAR(voice.Time(), Player().Time(), 0.07);
}

TEST_F(Transport, NoSeekJumpsOverTheOptions) {
    // Without this the forward key would be refused, and the test would not reach the stop at the
    // options.
    Model().SetStoryNodePassed(12);
    Open(12);
    game->WaitClip("direct");
    game->Key("Right");
    game->WaitShown(kOptions);
    EXPECT_EQ(int(Player().Time()), 1);
    // The options have the keys now.
    game->Advance(0.2s);
    // The wait before this key rules out that it is ignored merely for following Right too soon.
    game->Key("A");
    EXPECT_GE(Player().Time(), 1);
    EXPECT_FALSE(game->IsShown("PlayForm:**/PlayCtrl"));
}

TEST_F(Transport, SkippingToAChaptersEndLeavesTimeForItsFavorBanner) {
    // The clip must be longer than the banner's 4.28 s, or the skip would have no earlier point to
    // stop at.
    const std::string clip = MakeWithFfmpeg(dataFolder / "long.mp4", "-f lavfi -i color=olive:s=64x36:r=10:d=8");
    server.ServeFile("favor_end.mp4", ReadFile(clip));
    Model().chapterData->add_chapters()->set_id(3);
    Model().SetStoryNodePassed(81);
    Open(81);
    game->WaitClip("favor_end");
    game->Key("D");
    // The skip lands at 3.72 s and the clip plays on from there, so the chapter is not reported
    // complete yet.
    EXPECT_NEAR(Player().Time(), 8 - 4.28, 0.05);
    EXPECT_TRUE(Player().IsPlaying());
    EXPECT_THAT(server.Requests("complete_chapter"), IsEmpty());
}

TEST_F(Transport, TheTestButtonSkipsWhereThePlayerMayNot) {
    Open(11);
    game->WaitClip("plain");
    // Story 11 is not marked as passed here, so the ordinary forward controls would do nothing;
    // the button is made active to be clicked.
    Widgets::Find("PlayForm:**/testBtnSkip").SetActive(true);
    game->Click("PlayForm:**/testBtnSkip");
    game->WaitClip("direct");
    EXPECT_THAT(server.Requests("pass_story"), SizeIs(1));
}

}  // namespace
}  // namespace reelpath
