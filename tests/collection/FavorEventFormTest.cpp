// The chooser of the character whose favor the story map marks, opened as the map opens it, by real pointer and keys.
#include "core/AtlasTools.h"
#include "core/GameEvents.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/event/EventComponent.h"
#include "support/GameTest.h"

namespace reelpath {
namespace {

using namespace testing;

// Each test opens the form through Open, acts on its slots and buttons, and then checks two
// things: what the widgets show and which close events arrived. Ringed and Bright read the
// selection back from the slots, one by the ring and the other by the opacity. The events collect
// in choices for the whole test, so an empty list means that no way of leaving told anything.
constexpr char kForm[] = "FavorEventForm";

// Without a part this is the slot's own path, with no trailing slash: Slot(2) ends in "Slot_2",
// Slot(2, "Highlight") in "Slot_2/Highlight".
std::string Slot(int k, std::string_view part = "") {
    return fmt::format("FavorEventForm:Bg/Horizontal/Slot_{}{}{}", k, part.empty() ? "" : "/", part);
}

class FavorEventFormTest : public UnstartedGameTest {
protected:
    struct Choice {
        int characterId;
        bool isShow;
        // ElementsAre needs this to compare the recorded choices.
        bool operator==(const Choice&) const = default;
    };

    FavorEventFormTest() { UseRealForm(kForm); }

    // The game starts at the first call, so a test can write its table or save its language
    // beforehand. Later calls keep the one subscription; a second would record each event twice.
    void Open(int characterId, bool show) {
        if (!program) {
            Start();
            subscription_ =
                GameManager::Event().Subscribe<FavorEventFormCloseArgs>([this](const FavorEventFormCloseArgs& e) {
                    choices.push_back({e.CharacterId, e.IsShow});
                });
        }
        game->Open(kForm, UserDataArray{characterId, show});
        game->WaitForm(kForm);
        game->Step();
    }

    // The slots that are ringed, and those at full strength, from 1.
    static std::vector<int> Ringed() {
        std::vector<int> ringed;
        for (int k = 1; k <= 5; ++k) {
            if (Widgets::IsVisible(Widgets::Find(Slot(k, "Highlight")))) ringed.push_back(k);
        }
        return ringed;
    }
    // Only an alpha of exactly 1 counts, so a slot that is even slightly dimmed is left out.
    static std::vector<int> Bright() {
        std::vector<int> bright;
        for (int k = 1; k <= 5; ++k) {
            if (Widgets::Find(Slot(k)).Require<Image>().GetColor().a == 1) bright.push_back(k);
        }
        return bright;
    }
    static bool IsOpen() { return Widgets::TryFindForm(kForm) != nullptr; }

    std::vector<Choice> choices;

private:
    // Declared after choices, so it is destroyed before the vector that its handler fills.
    Subscription subscription_;
};

TEST_F(FavorEventFormTest, ConfirmingTellsTheChoiceAfterClosingAndAlwaysToShowIt) {
    // Opened with false, so the true in the recorded choice cannot be an echo of the argument.
    Open(2, false);
    EXPECT_THAT(Ringed(), ElementsAre(2));
    EXPECT_THAT(Bright(), ElementsAre(2));
    EXPECT_EQ(Widgets::Find(Slot(2)).Require<Image>().GetSprite(),
              AtlasTools::Instance().GetSprite("Storyline/choose_theo"));

    game->Click(Slot(4));
    EXPECT_THAT(Ringed(), ElementsAre(4));
    EXPECT_THAT(Bright(), ElementsAre(4));

    // Starts as true, so finding it false later also proves that the handler ran.
    bool openWhenTold = true;
    const Subscription watch = GameManager::Event().Subscribe<FavorEventFormCloseArgs>(
        [&](const FavorEventFormCloseArgs&) { openWhenTold = IsOpen(); });
    game->Click("FavorEventForm:Bg/BtnConfirm");
    game->Step(2);
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(openWhenTold);
    // Kai, the fourth in the display order.
    EXPECT_THAT(choices, ElementsAre(Choice{4, true}));
}

TEST_F(FavorEventFormTest, ACharacterThatNoSlotShowsIsChosenUntilAnotherIs) {
    Open(99, true);
    EXPECT_THAT(Ringed(), IsEmpty());
    EXPECT_THAT(Bright(), IsEmpty());
    game->Click("FavorEventForm:Bg/BtnConfirm");
    game->Step(2);
    EXPECT_THAT(choices, ElementsAre(Choice{99, true}));
}

TEST_F(FavorEventFormTest, CancelCloseAndEscapeTellNothing) {
    const std::function<void()> ways[] = {
        [&] { game->Click("FavorEventForm:Bg/BtnCancel"); },
        [&] { game->Click("FavorEventForm:Bg/BtnClose"); },
        [&] { game->Key("Escape"); },
    };
    for (const auto& leave : ways) {
        Open(1, true);
        // Changes the selection from 1 to 3 first, so there is a choice that leaving could have
        // told.
        game->Click(Slot(3));
        leave();
        game->Step(2);
        EXPECT_FALSE(IsOpen());
    }
    EXPECT_THAT(choices, IsEmpty());
}

TEST_F(FavorEventFormTest, FewerCharactersThanSlotsHideTheRest) {
    // Places 1, 2 and 3 fill the first three slots, and Id 7 with sort 0 lands in slot 4.
    WriteTable("Character", R"({"Id":1,"sort":1,"favorEventIcon":"choose_mina"}
{"Id":2,"sort":2,"favorEventIcon":"choose_theo"}
{"Id":7,"sort":0,"favorEventIcon":"choose_kai"}
{"Id":3,"sort":3,"favorEventIcon":"choose_juno"})");
    Open(7, true);
    for (int k = 1; k <= 4; ++k) EXPECT_TRUE(Widgets::IsVisible(Widgets::Find(Slot(k)))) << k;
    EXPECT_FALSE(Widgets::Find(Slot(5)).IsActive());
    // The one without a place in the order comes last.
    EXPECT_THAT(Ringed(), ElementsAre(4));
}

// In every language at every size, for a person to look at.
class FavorEventFormLooks : public FavorEventFormTest, public WithParamInterface<Language> {};

TEST_P(FavorEventFormLooks, EveryLabelFits) {
    // Has to come before Open, which starts the game.
    SaveLanguage(GetParam());
    Open(3, true);
    game->Hover("FavorEventForm:Bg/BtnConfirm");
    ExpectLabelsFit(kForm, fmt::format("FavorEventForm-{}", LanguageName(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Languages, FavorEventFormLooks, ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(LanguageName(info.param)); });

}  // namespace
}  // namespace reelpath
