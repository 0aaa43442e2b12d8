// The play screen with the sample story.
#include "core/DataTableExtension.h"
#include "core/text/LocalizationExtension.h"
#include "engine/system/Window.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Label.h"
#include "play/PlayForm.h"
#include "play/SamplePlay.h"
#include "playtest/Iconv.h"
#include "support/Sample.h"

namespace reelpath {
namespace {

// Plain SamplePlay leaves the drama table as it is. No option is taken in time and no prompt is
// hit, which sends the story through the waiting clip and later to the dropped lantern.
TEST_F(SamplePlay, TheFirstStoriesPlayWithSubtitlesAndAChoice) {
    WaitLine("you brought the key");
    SkipToTheEnd();
    game->WaitClip("c1_ghost");
    WaitLine("A piano!");
    game->SharedPlayer().Seek(7.8);
    game->WaitShown(kFirstOption);
    EXPECT_EQ(game->Text(kFirstOption), "Start with Mina’s list");
    // A click on the picture is no choice: the clip runs out into wait_lobby, where the options
    // can still be taken.
    game->Click("PlayForm:Video");
    game->Hover(kSecondOption);
    KeepScreenshot(game->Screenshot(), "play-options");

    game->WaitClip("wait_lobby");
    game->Step(3);
    EXPECT_EQ(game->Text(kLine), "");
    game->Click(kSecondOption);
    game->WaitClip("c1_switch");
    EXPECT_TRUE(Model().IsStoryPassed(102));
    EXPECT_EQ(Model().cur_story_id, 104);

    SkipToTheEnd();
    game->WaitClip("c1_lantern");
    SkipToTheEnd();
    game->WaitClip("c1_dropped");
}

// Long after the pointer and the keys have rested, the bar still says that the clip is paused.
TEST_F(SamplePlay, APausedClipKeepsSayingSo) {
    Window::Get().SetWindowed({1280, 720});
    WaitLine("you brought the key");
    game->Key("Space");
    for (const Language language : {Language::English, Language::Japanese}) {
        SetLanguage(language);
        Widgets::Find("PlayForm:Subtitles").Require<ClipSubtitles>().SetSubtitlesInfo();
        // No input comes for 4 s, in which a bar that hides when idle would have gone.
        game->Advance(4s);
        EXPECT_TRUE(game->SharedPlayer().IsPaused());
        EXPECT_TRUE(game->IsShown("PlayForm:**/PlayCtrl/btn_Pause"));
        KeepScreenshot(game->Screenshot(), fmt::format("play-paused-{}-1280x720", LanguageName(language)));
    }
}

// The sample's first path with its achievement and level-up cards, which come over the clips by themselves.
class SampleCards : public SamplePlay {
protected:
    // The base constructor has already asked for bare forms, so these calls must come after it.
    // SetUp's handler closes only cards with a BareForm, so the real ones stay up until they go by
    // themselves.
    SampleCards() {
        UseRealForm("AchievementReachForm");
        UseRealForm("FavorLevelUpForm");
    }
    static bool CardIsUp() {
        return Widgets::TryFindForm("AchievementReachForm") || Widgets::TryFindForm("FavorLevelUpForm");
    }
};

TEST_F(SampleCards, TheLanternsPromptsWaitForTheCardsAndAreThereToBeCaught) {
    SkipToTheEnd();
    game->WaitClip("c1_ghost");
    game->SharedPlayer().Seek(7.8);
    game->WaitShown(kSecondOption);
    game->Click(kSecondOption);
    // Passing the ghost's story reaches an achievement; passing the switch's, Juno's first level.
    game->WaitForm("AchievementReachForm");
    SkipToTheEnd();
    // The longer limit leaves time for the achievement card, which holds the clip while it is up.
    game->WaitClip("c1_lantern", 20s);
    game->WaitForm("FavorLevelUpForm");

    const double held = game->SharedPlayer().Time();
    game->Advance(3s);
    // A card must still be up after the 3 s, or the held time and the hidden prompt below would
    // prove nothing.
    ASSERT_TRUE(CardIsUp());
    EXPECT_NEAR(game->SharedPlayer().Time(), held, 0.05);
    EXPECT_FALSE(game->IsShown("PlayForm:Prompts/1051"));

    // Nothing closes the cards here; they have to leave by themselves before the clip goes on to
    // its prompts.
    game->WaitUntil([] { return !CardIsUp(); }, "the cards to go", 15s);
    game->WaitShown("PlayForm:Prompts/1051/CircleIn");
    game->Click("PlayForm:Prompts/1051/CircleIn");
    game->WaitShown("PlayForm:Prompts/1052/CircleIn");
    game->Click("PlayForm:Prompts/1052/CircleIn");
    game->WaitClip("c1_caught", 15s);
    EXPECT_EQ(Model().GetStoryNodeData(105)->status(), v1::PASS);
}

// Puts options straight on the panel, without playing up to them, so rows that the other tests
// never reach are measured too.
TEST_F(SamplePlay, EveryRowOfOptionsFitsTheScreenInEveryLanguage) {
    using enum Language;
    const std::pair<Language, PixelSize> looks[] = {{English, {1024, 768}},
                                                    {English, {1280, 720}},
                                                    {Japanese, {1024, 768}},
                                                    {Japanese, {1280, 720}},
                                                    {ChineseSimplified, {1024, 768}},
                                                    {ChineseSimplified, {1280, 720}},
                                                    {ChineseTraditional, {1920, 1080}},
                                                    {Korean, {2436, 1125}}};
    WaitLine("you brought the key");
    game->SharedPlayer().Pause();
    OptionPanel& panel = Widgets::FindForm("PlayForm").Require<PlayForm>().Options();
    for (const auto& [language, size] : looks) {
        SetLanguage(language);
        Window::Get().SetWindowed(size);
        Widgets::Find("PlayForm:Subtitles").Require<ClipSubtitles>().SetSubtitlesInfo();
        game->Step(3);
        for (const DRDrama* drama : Table<DRDrama>().GetDataRows(HasOptions)) {
            SCOPED_TRACE(fmt::format("{} {}", LanguageName(language), drama->Id));
            panel.OnSetOpt(*drama);
            // The right end of the button before, starting from the screen's left side. Buttons at
            // 100 to 400 and 420 to 700 pass on a width of 1024; a second one starting at 390
            // would overlap and fail.
            float edge = 0;
            for (const SceneObject* button : Widgets::Find("PlayForm:**/HorizontalLayout").Children()) {
                if (!button->IsActive()) continue;
                EXPECT_NE(button->Find<Label>("Normal/Name").Text(), "");
                const Box box = Widgets::ScreenBox(button->Find("Normal"));
                EXPECT_GE(box.min.x, edge);
                edge = box.max.x;
            }
            EXPECT_LE(edge, size.x);
            // The row has been measured by now; only these two are kept as pictures.
            if (drama->Id != 5021 && drama->Id != 3011) continue;
            game->Step();
            KeepScreenshot(game->Screenshot(),
                           fmt::format("play-{}-{}-{}x{}", drama->Id, LanguageName(language), size.x, size.y));
        }
    }
}

// The first clip with subtitle files as other tools write them: tags, override codes and references, in wide
// encodings without and with a byte-order mark.
class ToolSubtitles : public SamplePlay {
protected:
    // The files are written in the constructor because SetUp, which runs after it, starts the game
    // and its first clip.
    ToolSubtitles() {
        // Bare carriage returns end the lines here. The escaped color tag has to come out as
        // visible text, while the real i and font tags and the override code vanish.
        gameFolder.Write("Media/Subtitles/EN/c1_arrival.srt",
                         ConvertWithIconv("1\r00:00:00,300 --> 00:00:09,000\r{\\an8}<i>Ida&rsquo;s grandchild!</i>\r"
                                          "<font color=\"#ffcc00\">&lt;color=red&gt;You &amp; the key&#x21;</font>\r",
                                          "UTF-16BE"));
        // Only the b tag is markup here; the escaped i tag must stay as text, and both numeric
        // references, hexadecimal and decimal, become characters.
        gameFolder.Write("Media/Subtitles/JP/c1_arrival.srt",
                         ConvertWithIconv("\uFEFF1\r\n00:00:00,300 --> 00:00:09,000\r\n<b>鍵を&#x6301;って</b>\r\n"
                                          "&lt;i&gt;来たのね&#65281;\r\n",
                                          "UTF-32LE"));
    }
    // Each character with ink is drawn, so no part of the text was read as markup.
    static void ExpectDrawnAsWritten() {
        // Counts code points, not bytes, since a curly quote takes three bytes in UTF-8 but one
        // glyph. The English line has 43 characters, less 4 spaces and a line feed: 38 glyphs.
        // Were its color tag read as markup, 11 would be missing.
        Label& line = Widgets::Find(kLine).Require<Label>();
        const std::u32string text = ToUtf32(line.Text());
        EXPECT_EQ(line.Vertices().size() / Label::kVerticesPerGlyph,
                  text.size() - std::ranges::count_if(text, [](char32_t c) { return c == ' ' || c == '\n'; }));
    }
};

TEST_F(ToolSubtitles, ShowTheirTextAndNoMarkup) {
    WaitLine("grandchild");
    EXPECT_EQ(game->Text(kLine), "Ida’s grandchild!\n<color=red>You & the key!");
    ExpectDrawnAsWritten();
    KeepScreenshot(game->Screenshot(), "play-tool-subtitles-English");

    SetLanguage(Language::Japanese);
    // Takes up the Japanese file. The wait that follows looks for text that only that file has, so
    // an English line still on screen cannot satisfy it.
    Widgets::Find("PlayForm:Subtitles").Require<ClipSubtitles>().SetSubtitlesInfo();
    WaitLine("来た");
    EXPECT_EQ(game->Text(kLine), "鍵を持って\n<i>来たのね！");
    ExpectDrawnAsWritten();
    KeepScreenshot(game->Screenshot(), "play-tool-subtitles-Japanese");
}

}  // namespace
}  // namespace reelpath
