// The sample's favor banner and task banner, played on the local server, and looked at in several languages and sizes.
#include "core/text/LocalizationExtension.h"
#include "engine/system/Window.h"
#include "engine/ui/CanvasGroup.h"
#include "play/PlayForm.h"
#include "play/SamplePlay.h"

namespace reelpath {
namespace {

constexpr char kFavorText[] = "PlayForm:Overlays/Favor/Text";
constexpr char kTask[] = "PlayForm:Overlays/Task";

class SampleDisplays : public SamplePlay {
protected:
    SampleDisplays() : SamplePlay(1051) {}

    // In every language at one size or another, the picture held still: `show` brings the display up anew, since its
    // words are taken as it comes.
    void LookAt(const std::string& what, const std::function<void()>& show, Driver::Duration settle) {
        using enum Language;
        const std::pair<Language, PixelSize> looks[] = {{English, {1920, 1080}},           {English, {1024, 768}},
                                                        {Japanese, {1920, 1080}},          {Japanese, {1024, 768}},
                                                        {ChineseSimplified, {1920, 1080}}, {Korean, {2436, 1125}}};
        for (const auto& [language, size] : looks) {
            SetLanguage(language);
            Window::Get().SetWindowed(size);
            show();
            game->Advance(settle);
            KeepScreenshot(game->Screenshot(),
                           fmt::format("{}-{}-{}x{}", what, LanguageName(language), size.x, size.y));
        }
        SetLanguage(Language::English);
    }
    static PlayForm& Screen() { return Widgets::FindForm("PlayForm").Require<PlayForm>(); }
};

TEST_F(SampleDisplays, MinasFavorCountsUpAndTheLanternsTaskTakesTwoLines) {
    VideoPlayer& player = game->SharedPlayer();
    game->WaitShown("PlayForm:Overlays/Favor");
    EXPECT_EQ(int(player.Time()), 3);
    const std::string mina = LocalizationExtension::LoadLanguage(81001);
    game->WaitUntil([&] { return game->Text(kFavorText) == mina + " +5"; }, "the count", 4s);
    player.Pause();
    LookAt(
        "favor-banner", [] { Screen().Rewards().UpdateFavorInfo(1, 5); }, 2.8s);
    LookAt(
        "favor-banner-loss", [] { Screen().Rewards().UpdateFavorInfo(2, -15); }, 3s);

    player.Seek(player.Duration() - 0.2);
    player.Play();
    game->WaitClip("c1_lantern");
    Settle();
    // The server kept the gain that the banner showed.
    EXPECT_EQ(Model().GetCharacterFavor(1), 5);

    game->WaitShown(kTask);
    game->Advance(1.1s);
    player.Pause();
    EXPECT_EQ(game->Text("PlayForm:Overlays/Task/Lines/Line0"), "Catch Ida’s lantern!");
    EXPECT_EQ(game->Text("PlayForm:Overlays/Task/Lines/Line1"), "Click a ring in time");
    EXPECT_FALSE(game->IsShown("PlayForm:Overlays/Task/Lines/Line2"));
    LookAt(
        "task-banner", [] { Screen().Banner().SetTask(*Screen().Drama()); }, 1.1s);
}

}  // namespace
}  // namespace reelpath
