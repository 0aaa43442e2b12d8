// Every screen and pop-up that has no looks test of its own, posed with the sample story on the local server, in
// every language at every screen size: each visible label fits its box, and the pictures "book-..." are kept for a
// person to look at. One case per page and language, so that they run side by side.
#include "core/DataTableExtension.h"
#include "core/dialog/DialogParams.h"
#include "core/text/LocalizationExtension.h"
#include "core/text/Word.h"
#include "play/PlayForm.h"
#include "play/SamplePlay.h"
#include "support/Sample.h"

namespace reelpath {
namespace {

using namespace std::chrono_literals;
using testing::Combine;
using testing::Values;
using testing::ValuesIn;
using testing::WithParamInterface;

class LookBook;

// A page of the book: what it is called, the drama that the first clip leads to (0 for the sample's own way, and
// none for a page without the play screen), and how it is posed and looked at.
struct Page {
    const char* name;
    std::optional<int> firstDrama;
    void (LookBook::*look)();
};

class LookBook : public SamplePlay, public WithParamInterface<std::tuple<Page, Language>> {
protected:
    LookBook() : SamplePlay(std::get<0>(GetParam()).firstDrama.value_or(0)) {
        for (const char* form : {"AchievementReachForm", "FavorLevelUpForm", "OptUnlockTipsForm", "PhotoPreviewForm",
                                 "RewardGetForm", "CsResultForm", "ChatForm", "StorylineForm", "ChapterEndForm",
                                 "DialogForm", "TokenInvalidForm", "SteamDialogForm"}) {
            UseRealForm(form);
        }
        SaveLanguage(Shown());
        options.engine.window.size = kScreenSizes[0];
    }

    void SetUp() override {
        if (std::get<0>(GetParam()).firstDrama) {
            SamplePlay::SetUp();
        } else {
            StartSignedIn();
        }
    }

    // The language of the book's pictures.
    static Language Shown() { return std::get<1>(GetParam()); }

    void Fits(std::string_view form, std::string_view look, const std::function<void()>& pose = {}) {
        ExpectLabelsFit(form, fmt::format("book-{}-{}", look, LanguageName(Shown())), pose);
    }
    // The picture holds still while the sizes change.
    void Hold() { game->SharedPlayer().Pause(); }
    void Resume() { game->SharedPlayer().Play(); }
    static PlayForm& Screen() { return Widgets::FindForm("PlayForm").Require<PlayForm>(); }

    // Opens the form afresh after each change of size and lets it come in for `after`, for the pop-ups that animate
    // their words in or close themselves.
    void FitsFresh(std::string_view form, std::string_view look, const UserData& data, Driver::Duration after) {
        Fits(form, look, [&] {
            if (Widgets::TryFindForm(form)) {
                UIExtension::CloseUIForm(form);
                game->Step(2);
            }
            game->Open(form, data);
            game->WaitForm(form);
            game->Advance(after);
        });
        UIExtension::CloseUIForm(form);
        game->Step(2);
    }

public:
    // The piano's two options, with the pointer on the second, and the play controls of a paused clip.
    void Options() {
        SkipToTheEnd();
        game->WaitClip("c1_ghost");
        game->SharedPlayer().Seek(7.8);
        game->WaitShown(kSecondOption);
        // Wren's favor banner, which the seek has passed, has had its say.
        game->WaitUntil([&] { return !game->IsShown("PlayForm:Overlays/Favor"); }, "the favor banner to go", 10s);
        Hold();
        Fits("PlayForm", "PlayForm-options", [&] { game->Hover(kSecondOption); });
        Screen().Controls().SetPlayCtrlVisable(true);
        Fits("PlayForm", "PlayForm-controls", [&] {
            Screen().Controls().SetPlayCtrlVisable(true);
            game->Hover("PlayForm:**/btn_back5s");
        });
    }

    // Mina's favor counted up over the first clip, and Theo's going down.
    void Favor() {
        game->WaitShown("PlayForm:Overlays/Favor");
        Hold();
        Fits("PlayForm", "PlayForm-favor", [&] {
            Screen().Rewards().UpdateFavorInfo(1, 5);
            game->Advance(2.8s);
        });
        Fits("PlayForm", "PlayForm-favor-loss", [&] {
            Screen().Rewards().UpdateFavorInfo(2, -15);
            game->Advance(3s);
        });
    }

    // The lantern's task banner, and its rings.
    void Prompts() {
        SkipToTheEnd();
        game->WaitClip("c1_lantern");
        game->WaitShown("PlayForm:Overlays/Task");
        game->Advance(1.1s);
        Hold();
        Fits("PlayForm", "PlayForm-task", [&] {
            Screen().Banner().SetTask(*Screen().Drama());
            game->Advance(1.1s);
        });
        Resume();
        game->WaitShown("PlayForm:Prompts/1051/CircleIn");
        Hold();
        Fits("PlayForm", "PlayForm-prompt");
    }

    // The attic's clues, one of them opened, and the button that ends the hunt.
    void Clues() {
        SkipToTheEnd();
        game->WaitClip("c1_attic");
        SkipToTheEnd();
        game->WaitClip("wait_attic");
        game->WaitShown("PlayForm:Clues/Items/1083");
        game->Advance(1.2s);
        Fits("PlayForm", "PlayForm-clues", [&] { game->Hover("PlayForm:Clues/Items/1081"); });
        game->Click("PlayForm:Clues/Items/1081");
        game->WaitShown("PlayForm:CollectUI");
        game->Advance(1s);
        Fits("PlayForm", "PlayForm-clue-panel");
        game->Click("PlayForm:CollectUI/Root/BtnClose");
        game->Advance(1.2s);
        game->Click("PlayForm:Clues/Items/1083");
        game->Advance(1s);
        Hold();
        Fits("PlayForm", "PlayForm-clue-loading");
    }

    // The market's counter, raised by the mackerel.
    void Combination() {
        SkipToTheEnd();
        game->WaitShown(kFirstOption);
        game->Click(kFirstOption);
        game->WaitClip("c2_mackerel");
        game->WaitShown("PlayForm:Overlays/Combination");
        game->Advance(1.5s);
        Hold();
        Fits("PlayForm", "PlayForm-combination");
    }

    // The buckets' count of hits, with its tip, and the results of a CS story.
    void CS() {
        game->WaitShown("PlayForm:Overlays/CS/Target");
        game->WaitShown("PlayForm:Overlays/CS/Tips");
        Hold();
        Fits("PlayForm", "PlayForm-cs");
        FitsFresh("CsResultForm", "CsResultForm-success", std::vector<std::any>{true, 0}, 1.98s);
        FitsFresh("CsResultForm", "CsResultForm-failure", std::vector<std::any>{false, 0}, 1.98s);
    }

    // Mina's talk with its replies and the list behind Return, and the crew's group chat.
    void Chat() {
        const auto open = [&](int dramaId) {
            game->Open("ChatForm", UserDataArray{UserData(FindRow<DRDrama>(dramaId))});
            game->WaitForm("ChatForm");
            game->Step();
        };
        open(1091);
        game->Advance(4.2s);
        Fits("ChatForm", "ChatForm-replies", [&] { game->Hover("ChatForm:**/CenterChat/Chat/Input/10905"); });
        game->Click("ChatForm:**/CenterChat/Chat/Input/10904");
        game->Advance(2.5s);
        game->Click("ChatForm:**/CenterChat/Chat/btn_return");
        Fits("ChatForm", "ChatForm-history");
        UIExtension::CloseUIForm(UIFormId::ChatForm);
        game->Step(2);
        open(4011);
        game->Advance(6s);
        Fits("ChatForm", "ChatForm-group");
    }

    // The first chapter's map as a new player first sees it, and the favor filter over it.
    void StoryMap() {
        game->Open("StorylineForm", 1);
        game->WaitForm("StorylineForm");
        Settle();
        game->Advance(1s);
        Fits("StorylineForm", "StorylineForm");
    }

    // The end of the first chapter, the favor of all five moving every way a bar can.
    void ChapterEnd() {
        v1::CompleteChapterResp reply;
        reply.mutable_story()->set_story_id(101);
        const int init[] = {12, 0, 30, 60, 50};
        const int change[] = {5, 30, 0, -5, -10};
        for (int id = 1; id <= 5; ++id) {
            auto& before = *reply.add_init_favor();
            before.set_id(id);
            before.set_favor(init[id - 1]);
            if (change[id - 1] == 0) continue;
            auto& after = *reply.add_changed_favor();
            after.set_id(id);
            after.set_favor(change[id - 1]);
        }
        game->Open("ChapterEndForm", reply);
        game->WaitForm("ChapterEndForm");
        // The clip, then the five bars one after another.
        game->Advance(10s);
        Fits("ChapterEndForm", "ChapterEndForm");
    }

    // Each pop-up at the moment that a player sees the most of it.
    void PopUps() {
        v1::FavorReward levelUp;
        levelUp.set_character_id(2);
        levelUp.set_level(4);
        levelUp.set_favor_num(25);
        levelUp.set_is_first_up(true);
        FitsFresh("AchievementReachForm", "AchievementReachForm", 8, 2s);
        FitsFresh("FavorLevelUpForm", "FavorLevelUpForm", levelUp, 4.2s);
        FitsFresh("OptUnlockTipsForm", "OptUnlockTipsForm-achievement", std::vector<int>{9}, 0.6s);
        FitsFresh("OptUnlockTipsForm", "OptUnlockTipsForm-favor", std::vector<int>{1, 5}, 0.6s);
        FitsFresh("PhotoPreviewForm", "PhotoPreviewForm", std::string("Portrait/mina_3_wide"), 0.6s);
        FitsFresh("RewardGetForm", "RewardGetForm", 120, 1.5s);
    }

    // The kept dialogs, with the longest of the error messages.
    void Dialogs() {
        for (const char* form : {"DialogForm", "TokenInvalidForm", "SteamDialogForm"}) {
            FitsFresh(form, form,
                      DialogParams{.Mode = 2, .Message = LocalizationExtension::LoadLanguage(Word::FirstError + 1)},
                      0.5s);
        }
    }
};

TEST_P(LookBook, EveryLabelFits) {
    (this->*std::get<0>(GetParam()).look)();
}

const Page kPages[] = {
    {"PlayOptions", 0, &LookBook::Options},
    {"PlayFavor", 0, &LookBook::Favor},
    {"PlayPrompts", 1051, &LookBook::Prompts},
    {"PlayClues", 1081, &LookBook::Clues},
    {"PlayCombination", 2051, &LookBook::Combination},
    {"PlayCS", 4021, &LookBook::CS},
    {"Chat", std::nullopt, &LookBook::Chat},
    {"StoryMap", std::nullopt, &LookBook::StoryMap},
    {"ChapterEnd", std::nullopt, &LookBook::ChapterEnd},
    {"PopUps", std::nullopt, &LookBook::PopUps},
    {"Dialogs", std::nullopt, &LookBook::Dialogs},
};

INSTANTIATE_TEST_SUITE_P(Pages, LookBook, Combine(ValuesIn(kPages), ValuesIn(kLanguages)), [](const auto& info) {
    return fmt::format("{}_{}", std::get<0>(info.param).name, LanguageName(std::get<1>(info.param)));
});

}  // namespace
}  // namespace reelpath
