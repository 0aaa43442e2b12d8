// The replay screen, by real keys and clicks: against a scripted server for the transport, the voice and the failures,
// and from the main menu's credits button against the local server.
#include "engine/input/SimulatedInput.h"
#include "engine/system/Window.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "media/PlayVideoClass.h"
#include "net/WebReqMgr.h"
#include "play/PlayTest.h"
#include "support/LocalServerGame.h"
#include "support/Mp4Bytes.h"
#include "support/Sample.h"

namespace reelpath {
namespace {

using namespace testing;

constexpr char kForm[] = "PlayVideoForm";
constexpr char kReplayReturn[] = "PlayVideoForm:btn_return";
constexpr char kBar[] = "PlayVideoForm:PlayCtrl";
constexpr char kLine[] = "PlayVideoForm:Subtitles/SubtitlesText";
constexpr char kFailure[] = "PlayVideoForm:Failure";
// A music file that cannot be loaded names itself in the log, so the log tells when the menu's music is played.
constexpr char kMenuMusic[] = "Music/PicturePalaceWaltz.mp3";

bool IsOpen(Driver& game) {
    return std::ranges::count(game.Forms(), kForm) > 0;
}

class ReplayScreen : public PlayTest {
protected:
    void Replay(const std::string& video, int type = v1::RESOURCE_TYPE_MOMENT) {
        game->Open(kForm, PlayVideoClass(type, video));
        game->WaitClip(video);
    }
    static std::string PauseSprite() {
        return Widgets::Find("PlayVideoForm:**/btn_pause").Require<Image>().GetSprite()->Name();
    }
    void BreakMenuMusic() const { gameFolder.Write(AssetUtility::GetMusicAsset("PicturePalaceWaltz"), "no music"); }
    int MenuMusicPlayed() {
        game->Step(2);
        return log.Take(kMenuMusic);
    }
};

TEST_F(ReplayScreen, AMomentPlaysWithItsSubtitlesAndItsVoiceWhenTheVoiceIsOn) {
    const AudioSource& voice = GiveAVoiceTo("moment_a");
    for (const char* folder : {"CN", "CHT", "EN", "JP", "KR"}) {
        gameFolder.Write(fmt::format("Media/Subtitles/{}/moment_a.srt", folder),
                         "1\n00:00:00,000 --> 00:00:30,000\nA line of the moment\n");
    }
    BreakMenuMusic();
    for (const bool voiceOn : {true, false}) {
        SCOPED_TRACE(voiceOn);
        GameManager::Setting().SetBool(Const::PerUser(Const::SettingKey::ManSoundOpen), voiceOn);
        Replay("moment_a");
        const Json query = Last("resource/query");
        EXPECT_EQ(query.at("storyId"), 4);
        EXPECT_EQ(query.at("resourceType"), int(v1::RESOURCE_TYPE_MOMENT));
        game->WaitUntil([&] { return game->IsShown(kLine) && game->Text(kLine) == "A line of the moment"; }, "line");
        EXPECT_FALSE(game->IsShown(kBar));
        EXPECT_FALSE(game->IsShown(kReplayReturn));
        if (voiceOn) {
            game->WaitUntil([&] { return voice.IsPlaying(); }, "the voice");
            game->Step(3);
            EXPECT_NEAR(voice.Time(), Player().Time(), 0.07);
        } else {
            game->Advance(0.5s);
            EXPECT_FALSE(voice.IsPlaying());
        }
        EXPECT_EQ(MenuMusicPlayed(), 0);
        Player().Seek(Player().Duration() - 0.3);
        game->WaitUntil([&] { return !IsOpen(*game); }, "the screen to close at the end");
        EXPECT_FALSE(voice.IsPlaying());
        EXPECT_FALSE(Player().HasMedia());
        EXPECT_EQ(MenuMusicPlayed(), 1);
    }
}

TEST_F(ReplayScreen, TheCreditsAreAskedForAsTheEndingOfStoryTwoWhateverTheRecordSays) {
    Replay("END", v1::RESOURCE_TYPE_TITBIT);
    const Json query = Last("resource/query");
    EXPECT_EQ(query.at("storyId"), 2);
    EXPECT_EQ(query.at("resourceType"), int(v1::RESOURCE_TYPE_ENDING));
    EXPECT_FALSE(game->IsShown("PlayVideoForm:Subtitles"));
}

TEST_F(ReplayScreen, TheKeysSeekWithACooldownAndShowTheBarThatHidesAgain) {
    Replay("clip");
    game->Advance(1.5s);
    game->Key("Left");
    EXPECT_LT(Player().Time(), 0.2);
    EXPECT_TRUE(game->IsShown(kBar));
    EXPECT_TRUE(game->IsShown(kReplayReturn));
    // Too soon after the last key: the seek to the end would close the screen.
    game->Key("Right");
    EXPECT_LT(Player().Time(), 0.3);
    EXPECT_TRUE(IsOpen(*game));

    // Of two keys in one frame, the second comes too soon.
    game->Advance(1.2s);
    SimulatedInput::PressKey("A");
    SimulatedInput::PressKey("Right");
    game->Step();
    EXPECT_LT(Player().Time(), 0.2);
    EXPECT_TRUE(Player().IsPlaying());

    game->Advance(0.4s);
    game->Key("Space");
    EXPECT_TRUE(Player().IsPaused());
    EXPECT_EQ(PauseSprite(), "play_press");
    game->Key("Space");
    EXPECT_TRUE(Player().IsPaused());
    game->Advance(0.4s);
    game->Key("Space");
    EXPECT_TRUE(Player().IsPlaying());
    game->Advance(0.4s);
    game->Key("Space");

    // Paused by the player, the video keeps its bar and Return, which say so; the cursor hides once the pointer rests.
    SimulatedInput::Move(Vec2(Window::Get().Size()) * 0.3f);
    game->Step();
    game->Advance(3.1s);
    EXPECT_TRUE(game->IsShown(kBar));
    EXPECT_TRUE(game->IsShown(kReplayReturn));
    EXPECT_THAT(PauseSprite(), StartsWith("play"));
    EXPECT_FALSE(Window::Get().IsCursorVisible());
    // Played again, they hide three seconds later; the test holds the video meanwhile, so that it cannot end.
    game->Key("Space");
    Player().Pause();
    game->Advance(2.9s);
    EXPECT_TRUE(game->IsShown(kBar));
    game->Advance(0.2s);
    EXPECT_FALSE(game->IsShown(kBar));
    EXPECT_FALSE(game->IsShown(kReplayReturn));
    game->Click("PlayVideoForm:Video");
    EXPECT_TRUE(game->IsShown(kBar));
    EXPECT_TRUE(Window::Get().IsCursorVisible());
    EXPECT_EQ(PauseSprite(), "play");
    game->Hover("PlayVideoForm:**/btn_fwd5s");
    EXPECT_EQ(Widgets::Find("PlayVideoForm:**/btn_fwd5s").Require<Image>().GetSprite()->Name(), "fwd5_press");
    game->Click("PlayVideoForm:**/btn_skipback");
    EXPECT_LT(Player().Time(), 0.2);
    EXPECT_TRUE(Player().IsPlaying());
    game->Advance(0.4s);
    game->Key("D");
    game->WaitUntil([&] { return !IsOpen(*game); }, "the screen to close at the end");
}

// Until its end has been read, a clip may run on past what its header claims, or past a duration that it does not give.
TEST_F(ReplayScreen, TheForwardKeyGoesFiveSecondsOnInAClipWhoseEndIsNotYetKnown) {
    const std::string ten = "-f lavfi -i 'color=teal:s=64x36:r=10:d=10' -f lavfi -i 'sine=d=10' -c:v libx264 -c:a aac ";
    const std::string streamed = (dataFolder / "streamed.mkv").string();
    ASSERT_EQ(
        std::system(fmt::format("ffmpeg -nostdin -v error -y {} -f matroska pipe: > '{}'", ten, streamed).c_str()), 0);
    const std::string whole = ReadFile(MakeWithFfmpeg(dataFolder / "whole.mp4", ten));
    const std::pair<const char*, std::string> cases[] = {{"streamed", ReadFile(streamed)},
                                                         {"short_header", mp4::WithClaimedDuration(whole, 0.4)}};
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        server.ServeFile(fmt::format("{}.mp4", name), bytes);
        Replay(name);
        game->Advance(1s);
        const double asked = Player().Time() + Driver::kStep.count() + 5;
        game->Key("Right");
        game->WaitUntil([&] { return Player().HasStarted() && Player().IsMoving(); }, "the seek");
        EXPECT_NEAR(Player().Time(), asked, 0.05);
        game->Key("Escape");
        game->WaitUntil([&] { return !IsOpen(*game); }, "the screen to close");
    }
}

TEST_F(ReplayScreen, ReturnAndEscapeLeaveButNotPastAScreenAbove) {
    BreakMenuMusic();
    Replay("clip");
    game->Click("PlayVideoForm:Video");
    game->Click(kReplayReturn);
    EXPECT_FALSE(IsOpen(*game));
    EXPECT_EQ(MenuMusicPlayed(), 1);

    Replay("clip");
    game->Open("SettingForm");
    game->Key("Escape");
    EXPECT_TRUE(IsOpen(*game));
    Bare("SettingForm").Close();
    game->Key("Escape");
    EXPECT_FALSE(IsOpen(*game));
    EXPECT_FALSE(Player().HasMedia());
    EXPECT_EQ(MenuMusicPlayed(), 1);
}

TEST_F(ReplayScreen, AVideoThatCannotBeHadSaysSoAndCanBeLeft) {
    const std::vector<std::function<void()>> failures = {
        [&] { server.AnswerOnce("resource/query", {.status = 500}); },
        [&] { server.ServeFile("broken.mp4", "no video"); },
    };
    for (const auto& fail : failures) {
        fail();
        game->Open(kForm, PlayVideoClass(v1::RESOURCE_TYPE_TITBIT, "broken"));
        game->WaitShown(kFailure);
        EXPECT_TRUE(game->IsShown(kReplayReturn));
        game->Advance(3.5s);
        EXPECT_TRUE(game->IsShown(kReplayReturn));
        game->Key("Escape");
        EXPECT_FALSE(IsOpen(*game));
        game->Toasts();
    }
    log.Take("500");
    log.Take("Cannot play the video");
}

// The menu's credits button against the local server: the credits play with their subtitles, and the menu comes back.
class Credits : public LocalServerGame {
protected:
    void SetUp() override {
        if (language) SaveLanguage(*language);
        UseRealForm("MenuForm");
        options.engine.window.size = {1280, 720};
        StartSignedIn();
        // The credits button shows once an ending has been reached; 409 is one of the sample's endings.
        Model().SetStoryNodePassed(409);
        game->Open("MenuForm");
        game->WaitShown(kMenuStart);
    }

    void OpenTheCredits() {
        game->Hover("MenuForm:DevZone");
        game->WaitShown("MenuForm:Bn_Dev");
        game->Click("MenuForm:Bn_Dev");
        game->WaitClip("END");
    }

    std::optional<Language> language;
};

TEST_F(Credits, TheCreditsButtonPlaysTheCreditsAndComesBackToTheMenu) {
    OpenTheCredits();
    game->WaitUntil([&] { return game->IsShown(kLine) && game->Text(kLine).find("Reelpath") != std::string::npos; },
                    "the credits' first line");
    EXPECT_EQ(game->Forms().back(), kForm);
    game->SharedPlayer().Seek(game->SharedPlayer().Duration() - 0.2);
    game->WaitUntil([&] { return !IsOpen(*game); }, "the credits to end");
    EXPECT_EQ(game->Forms().back(), "MenuForm");
    game->WaitShown(kMenuStart);
}

// At every size, the credits with the bar shown and a titbit that the server does not have: each label fits its box,
// and the pictures are left for a person to look at.
class ReplayLooks : public Credits, public WithParamInterface<Language> {
protected:
    ReplayLooks() { language = GetParam(); }

    void ExpectFitting(std::string_view look) {
        ExpectLabelsFit(kForm, fmt::format("{}-{}", look, LanguageName(GetParam())));
    }
};

TEST_P(ReplayLooks, TheBarTheSubtitlesAndTheFailureFit) {
    OpenTheCredits();
    game->Advance(1s);
    game->Key("Space");
    EXPECT_TRUE(game->SharedPlayer().IsPaused());
    ExpectFitting("replay-credits");
    game->Key("Escape");
    game->WaitForm("MenuForm");

    game->Open(kForm, PlayVideoClass(v1::RESOURCE_TYPE_TITBIT, "no_such_titbit"));
    game->WaitShown(kFailure);
    ExpectFitting("replay-failure");
    game->Toasts();
    log.Take("no_such_titbit");
}

INSTANTIATE_TEST_SUITE_P(Languages, ReplayLooks, ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(LanguageName(info.param)); });

}  // namespace
}  // namespace reelpath
