// The sample story's first prompts and clue hunt, played through by real clicks against the local server, with their
// looks at two sizes in three languages.
#include "engine/system/Window.h"
#include "play/PlayForm.h"
#include "play/SamplePlay.h"
#include "support/Sample.h"

namespace reelpath {
namespace {

using namespace testing;

constexpr PixelSize kSizes[] = {{1920, 1080}, {1024, 768}};

class SampleTasks : public SamplePlay, public WithParamInterface<Language> {
protected:
    static std::string Item(int id) { return fmt::format("PlayForm:Clues/Items/{}", id); }

    // At both sizes; the picture stands still meanwhile.
    void Picture(std::string_view what) {
        VideoPlayer& player = game->SharedPlayer();
        const bool playing = player.IsPlaying();
        player.Pause();
        for (const PixelSize size : kSizes) {
            Window::Get().SetWindowed(size);
            game->Step(2);
            KeepScreenshot(game->Screenshot(),
                           fmt::format("{}-{}-{}x{}", what, LanguageName(GetParam()), size.x, size.y));
        }
        Window::Get().SetWindowed(kSizes[0]);
        game->Step();
        if (playing) player.Play();
    }
    static std::optional<v1::StoryStatus> StatusOf(int storyId) {
        const v1::Story* node = Model().GetStoryNodeData(storyId);
        return node ? std::optional(node->status()) : std::nullopt;
    }
    void ToTheLantern() {
        SkipToTheEnd();
        game->WaitClip("c1_ghost");
        game->SharedPlayer().Seek(7.8);
        game->WaitShown(kSecondOption);
        game->Click(kSecondOption);
        game->WaitClip("c1_switch");
        SkipToTheEnd();
        game->WaitClip("c1_lantern");
    }
};

TEST_P(SampleTasks, ThePromptsThatAreHitAndTheCluesThatAreFoundCarryTheStoryOn) {
    SetLanguage(GetParam());
    Widgets::FindForm("PlayForm").Require<PlayForm>().LoadLocalizationLanguage();
    Window::Get().SetWindowed(kSizes[0]);
    ToTheLantern();

    game->WaitShown("PlayForm:Prompts/1051/CircleIn");
    Picture("prompt");
    game->Click("PlayForm:Prompts/1051/CircleIn");
    game->WaitShown("PlayForm:Prompts/1052/CircleIn");
    game->Click("PlayForm:Prompts/1052/CircleIn");
    game->Step(4);
    Picture("prompt-hit");
    game->WaitClip("c1_caught", 15s);
    // The server judged the hits that it was sent: without them the lantern would have dropped.
    EXPECT_EQ(StatusOf(105), v1::PASS);

    SkipToTheEnd();
    game->WaitClip("c1_attic");
    SkipToTheEnd();
    game->WaitClip("wait_attic");
    game->WaitShown(Item(1083));
    game->Advance(1.2s);
    Picture("clues");

    game->Click(Item(1081));
    game->WaitShown("PlayForm:CollectUI");
    game->Advance(1s);
    Picture("clue-panel");
    game->Click("PlayForm:CollectUI/Root/BtnClose");
    game->Advance(1.2s);
    game->Click(Item(1082));
    // The clue's picture loads on a worker, as slowly as the machine makes it.
    game->WaitShown("PlayForm:CollectUI/Root/BtnClose");
    game->Click("PlayForm:CollectUI/Root/BtnClose");
    game->Advance(1.2s);
    game->Hover(Item(1081));
    Picture("clues-hover");

    game->Click(Item(1083));
    game->Advance(1s);
    Picture("clue-loading");
    game->WaitClip("c1_scrap");
    SkipToTheEnd();
    game->WaitClip("wait_attic");
    game->WaitShown("PlayForm:Clues/btn_clue_end");
    game->Advance(1s);
    Picture("clues-end");
    game->Click("PlayForm:Clues/btn_clue_end");
    game->WaitClip("c1_phone");
    EXPECT_EQ(StatusOf(108), v1::PASS);

    // Mina's chat over the paused call, answered by a real click; what it showed goes with the pass.
    game->WaitForm("ChatForm");
    EXPECT_FALSE(game->SharedPlayer().IsPlaying());
    game->WaitShown("ChatForm:UI/CenterChat/Chat/Input/10904");
    Picture("chat-over-the-call");
    game->Click("ChatForm:UI/CenterChat/Chat/Input/10904");
    game->WaitShown("ChatForm:UI/BtnEnd");
    game->Advance(1s);
    game->Click("ChatForm:UI/BtnEnd");
    game->WaitUntil([&] { return game->SharedPlayer().IsPlaying(); }, "the call again");
    game->WaitClip("c1_soup");
    EXPECT_EQ(StatusOf(109), v1::PASS);
    EXPECT_THAT(Model().GetHistoryMsgByTeamId(1), ElementsAre(10901, 10902, 10903, 10904, 10906));
}

INSTANTIATE_TEST_SUITE_P(Languages, SampleTasks,
                         Values(Language::English, Language::Japanese, Language::ChineseSimplified),
                         [](const auto& info) { return std::string(LanguageName(info.param)); });

}  // namespace
}  // namespace reelpath
