// The sample's combination story, played on the local server, which judges it.
#include "engine/system/Window.h"
#include "play/PlayForm.h"
#include "play/SamplePlay.h"

namespace reelpath {
namespace {

// Starts at drama 2051, which SetUp makes the first clip's successor in the test's own table.
class SampleCombination : public SamplePlay {
protected:
    SampleCombination() : SamplePlay(2051) {}

    // The options are waited for near the end of the clip, 0.2 s before it runs out, since a click
    // needs the button on screen.
    void Choose(int option) {
        SkipToTheEnd();
        game->WaitShown(fmt::format("PlayForm:**/btn_opt{}", option));
        game->Click(fmt::format("PlayForm:**/btn_opt{}", option));
    }
    // The wait must come first: the skip seeks whatever clip the shared player holds, so without
    // it the clip before could be cut short instead.
    void Play(std::string_view clip) {
        game->WaitClip(clip);
        SkipToTheEnd();
    }
};

TEST_F(SampleCombination, TheMarketsGoodwillDecidesWhereTheStoryGoes) {
    // Still the first clip, c1_arrival; its end leads into 2051.
    SkipToTheEnd();
    game->WaitClip("c2_stall");
    Choose(1);
    Play("c2_mackerel");
    game->WaitClip("c2_price");
    Choose(1);
    Play("c2_seats");
    Play("c2_verdict");
    // 50 and 50 reach the target of 80.
    game->WaitClip("c2_gift");
    EXPECT_TRUE(Model().IsStoryPassed(205));
    const v1::Reward* reward = Model().GetStoryReward(205);
    // Stops the test on a missing reward, which the next lines would dereference.
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->combine().value(), 100);
    EXPECT_EQ(reward->combine().evaluate(), v1::REACHED);
}

TEST_F(SampleCombination, TheControlsAndTheCSResultLookFinished) {
    using enum Language;
    const std::pair<Language, PixelSize> looks[] = {
        {English, {1920, 1080}},           {English, {1024, 768}},
        {Japanese, {1920, 1080}},          {Japanese, {1024, 768}},
        {ChineseSimplified, {1920, 1080}}, {ChineseTraditional, {2436, 1125}}};
    game->Advance(2s);
    // Space pauses the clip, so the picture behind the controls holds still.
    game->Key("Space");
    game->Hover("PlayForm:**/btn_back5s");
    PlayControls& controls = Widgets::FindForm("PlayForm").Require<PlayForm>().Controls();
    for (const auto& [language, size] : looks) {
        SetLanguage(language);
        Window::Get().SetWindowed(size);
        controls.SetPlayCtrlVisable(true);
        game->Step(2);
        const std::string name = fmt::format("{}-{}x{}", LanguageName(language), size.x, size.y);
        KeepScreenshot(game->Screenshot(), "play-controls-" + name);

        // The first argument is false for the Japanese looks only, so both of its values get a
        // picture.
        game->Open("CsResultForm", std::vector<std::any>{language != Japanese, 0});
        // Fully faded in.
        game->Advance(1.98s);
        KeepScreenshot(game->Screenshot(), "cs-result-" + name);
        game->Advance(1.2s);
    }
}

}  // namespace
}  // namespace reelpath
