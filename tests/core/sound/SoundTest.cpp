/*
 * Plays sounds through the game's own calls and checks them by measured loudness, by counting
 * playing sources and by the state of the voice track. Tests that need a known sound generate a
 * tone and write it into the game folder under the asset name they will ask for. Volume, mute and
 * the voice switch are settings, so they are also checked across a restart.
 */
#include "core/AssetUtility.h"
#include "core/Const.h"
#include "core/DataTableExtension.h"
#include "core/sound/SoundExtension.h"
#include "framework/SettingComponent.h"
#include "framework/sound/SoundComponent.h"
#include "playtest/Ffmpeg.h"
#include "support/GameTest.h"
#include "support/Loudness.h"

namespace reelpath {
namespace {

using namespace SoundExtension;

class SoundTest : public GameTest {
protected:
    // Counts sources, not requests: music that is still fading out is included.
    static int Playing(std::string_view group) {
        return std::ranges::count_if(GameManager::Sound().GetSoundGroup(group)->Object().GetAllInTree<AudioSource>(),
                                     &AudioSource::IsPlaying);
    }

    // Three seconds of sine tone, long enough for the seeks and waits of the tests that use it.
    void MakeTone(const std::string& asset) {
        MakeWithFfmpeg(dataFolder / "tone.mp3", "-f lavfi -i sine=d=3");
        gameFolder.Write(asset, ReadFile(dataFolder / "tone.mp3"));
    }
    static void SetVoice(bool on) {
        GameManager::Setting().SetBool(Const::PerUser(Const::SettingKey::ManSoundOpen), on);
    }
};

TEST_F(SoundTest, EverySoundOfTheTablesCanBeHeard) {
    const Loudness loudness;
    // The sound is already started when this is called. After it is heard it is stopped and must
    // fall silent, otherwise its tail could pass for the next sound.
    const auto expectHeard = [&](Serial serial, const std::string& name) {
        game->WaitUntil([&] { return loudness.Now() > 0.005; }, name, 2s);
        GameManager::Sound().StopSound(serial.value());
        game->Step(5);
        ASSERT_LT(loudness.Now(), 0.001);
    };
    ASSERT_EQ(Table<DRUISound>().GetAllDataRows().size(), 20u);
    for (const auto& row : Table<DRUISound>().GetAllDataRows())
        expectHeard(PlayUISound(UISound(row.Id)), row.AssetName);
    for (const auto& row : Table<DRSound>().GetAllDataRows()) expectHeard(PlaySound(row.Id), row.AssetName);
    for (const Music music : {Music::Menu, Music::Chat, Music::ChapterEnd}) expectHeard(PlayMusic(music), "music");
}

TEST_F(SoundTest, MusicFadesOverAndAMissingRowStillStopsIt) {
    PlayMusic(Music::Menu);
    game->Advance(1s);
    PlayMusic(Music::Chat);
    PlayMusic(Music::Menu);
    game->Advance(0.5s);
    // The outgoing and incoming music overlap during the fade. A minute later only one may be
    // left.
    EXPECT_EQ(Playing("Music"), 2);
    game->Advance(60s);
    EXPECT_EQ(Playing("Music"), 1);

    // No row has this number, so nothing starts, yet the music that was playing still fades out.
    EXPECT_FALSE(PlayMusic(Music(7)));
    game->Advance(1.1s);
    EXPECT_EQ(Playing("Music"), 0);
    EXPECT_EQ(log.Take("Can not load music '7' from data table."), 1);
}

TEST_F(SoundTest, TheVoiceTrackObeysTheUsersSwitch) {
    MakeTone(AssetUtility::GetManSoundAsset("A01"));
    // The asset exists, but the user's switch has not been turned on yet.
    EXPECT_FALSE(PlayManSound("A01"));
    SetVoice(true);
    PlayManSound("A01");
    // Paused with no frame in between, so the pause must hold even if the clip is not ready yet.
    PauseManSound();
    game->Advance(0.5s);
    EXPECT_TRUE(ManSoundSource()->IsPaused());
    ResumeManSound();
    SeekManSound(2);
    // A refused name must not disturb the running track: from 2 it plays on for half a second to
    // 2.5.
    EXPECT_FALSE(PlayManSound(""));
    game->Advance(0.5s);
    EXPECT_NEAR(ManSoundSource()->Time(), 2.5, 0.01);

    // With the switch off a pause is ignored and the track plays on, whereas a new play request
    // clears the clip.
    SetVoice(false);
    PauseManSound();
    EXPECT_EQ(Playing("Sound"), 1);
    PlayManSound("A01");
    EXPECT_FALSE(ManSoundSource()->Clip());

    SetVoice(true);
    PlayManSound("../../../../../outside");
    game->Step(2);
    EXPECT_EQ(log.Take("not a name inside the game folder"), 1);
}

TEST_F(SoundTest, AFullGroupGivesUpItsLeastImportantSoundOnly) {
    MakeTone("tone.mp3");
    SoundComponent& sound = GameManager::Sound();
    std::vector<int> serials;
    // 5 and 1 fill the group, 3 pushes out 1, and 2 is turned away because 5 and 3 both matter
    // more.
    for (const int priority : {5, 1, 3, 2}) {
        serials.push_back(sound.PlaySound("tone.mp3", "Sound", 0, {.priority = priority}));
        game->Step(2);
    }
    const SoundGroup& group = *sound.GetSoundGroup("Sound");
    EXPECT_TRUE(group.SourceOf(serials[0]) && group.SourceOf(serials[2]));
    EXPECT_FALSE(group.SourceOf(serials[1]) || group.SourceOf(serials[3]));
}

TEST_F(SoundTest, VolumeAndMuteAreHeardAndComeBackAfterARestart) {
    MakeTone("tone.mp3");
    const Loudness loudness;
    GameManager::Sound().PlaySound("tone.mp3", "UISound", 0, {});
    game->Advance(0.5s);
    const float full = loudness.Now();
    SetVolume("UISound", 0.5f);
    game->Step(3);
    // Half the volume must give half the loudness, within a twentieth of the full level.
    EXPECT_NEAR(loudness.Now(), full / 2, full / 20);
    SetMute("UISound", true);
    game->Step(3);
    EXPECT_LT(loudness.Now(), full / 50);

    // An unknown group counts as muted with volume 0, and nothing is saved for it.
    SetMute("Choir", true);
    EXPECT_TRUE(IsMuted("") && GetVolume("Choir") == 0 && !GameManager::Setting().HasSetting("Setting.ChoirMuted"));
    Start();
    EXPECT_TRUE(IsMuted("UISound") && GetVolume("UISound") == 0.5f);
}

TEST_F(SoundTest, ASerialFromBeforeARestartStopsNoNewSound) {
    // Kept across the restart on purpose: stopping by this serial must not hit the sound started
    // afterwards.
    const Serial old = PlayUISound(UISound::Click);
    GameManager::ShutDown(ShutdownType::Restart);
    game->Step();
    game->WaitForm("LaunchForm");
    PlayUISound(UISound::LevelUp);
    game->Step(2);
    StopUISound(old);
    EXPECT_EQ(Playing("UISound"), 1);
}

}  // namespace
}  // namespace reelpath
