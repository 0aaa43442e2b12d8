// The lock tips, the portrait preview and the reward pop-up, and how every pop-up looks.
#include "collection/PopupTest.h"
#include "core/GameEvents.h"
#include "core/dialog/DialogParams.h"
#include "engine/system/Window.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "framework/event/EventComponent.h"

namespace reelpath {
namespace {

using namespace std::chrono_literals;

constexpr char kTips[] = "OptUnlockTipsForm";
constexpr char kPreview[] = "PhotoPreviewForm";
constexpr char kReward[] = "RewardGetForm";

class SmallPopups : public PopupTest {
protected:
    // Starts counting the events of one type and returns the counter's index for Fired. Events
    // fired before the call are missed, so call it before opening the form under test.
    template <class Event>
    int Count() {
        // The handler shares ownership of the number. The counter therefore stays valid while
        // counts_ grows, and also at teardown, where counts_ is destroyed before subscriptions_.
        auto count = std::make_shared<int>(0);
        subscriptions_.push_back(GameManager::Event().Subscribe<Event>([count](const auto&) { ++*count; }));
        counts_.push_back(count);
        return static_cast<int>(counts_.size()) - 1;
    }
    // Gives the running total since Count, not the number since the last look. An index that Count
    // didn't return makes at() throw.
    int Fired(int counter) const { return *counts_.at(counter); }

    // How many numbers are passed decides the panel: one is an achievement's id, two are a
    // character and the favor level needed. It waits for the form, so a test can read its widgets
    // straight away.
    void OpenTips(std::vector<int> unlock) {
        game->Open(kTips, std::move(unlock));
        game->WaitForm(kTips);
    }

private:
    std::vector<Subscription> subscriptions_;
    std::vector<std::shared_ptr<int>> counts_;
};

TEST_F(SmallPopups, TheLockTipsShowTheAchievementOrTheFavorThatAnOptionNeeds) {
    OpenTips({5});
    EXPECT_TRUE(game->IsShown("OptUnlockTipsForm:Bg/Achievement"));
    EXPECT_FALSE(game->IsShown("OptUnlockTipsForm:Bg/Favor"));
    EXPECT_EQ(game->Text("OptUnlockTipsForm:Bg/Achievement/Name"), "Sold Out");
    EXPECT_EQ(game->Text("OptUnlockTipsForm:Bg/Achievement/Desc"), "Sell eighty tickets on the pier.");
    game->Key("Escape");
    game->Step();
    EXPECT_FALSE(IsOpen(kTips));

    // Character 1 gives the name in the description, and level 3 gives both the large number and
    // the words of the last line.
    OpenTips({1, 3});
    EXPECT_FALSE(game->IsShown("OptUnlockTipsForm:Bg/Achievement"));
    EXPECT_EQ(game->Text("OptUnlockTipsForm:Bg/Favor/FavorLevel"), "3");
    EXPECT_EQ(game->Text("OptUnlockTipsForm:Bg/Favor/Desc"), "Win more of Mina's favor to open this choice.");
    EXPECT_EQ(game->Text("OptUnlockTipsForm:Bg/Favor/Level"), "Needed: level 3, Good Friend");

    // A missing row leaves the earlier words; a level without a row keeps the number too.
    game->Click("OptUnlockTipsForm:Bg/BtnClose");
    // This has to follow the {1, 3} opening, whose words are the ones still on the form. Neither
    // character 99 nor level 42 replaces them.
    OpenTips({99, 42});
    EXPECT_EQ(game->Text("OptUnlockTipsForm:Bg/Favor/FavorLevel"), "3");
    EXPECT_EQ(game->Text("OptUnlockTipsForm:Bg/Favor/Desc"), "Win more of Mina's favor to open this choice.");
    game->Key("Escape");

    // Lists of no numbers and of three pick no panel, yet the form still opens and its button must
    // still close it.
    for (std::vector<int> odd : {std::vector<int>{}, std::vector<int>{1, 2, 3}}) {
        OpenTips(odd);
        EXPECT_FALSE(game->IsShown("OptUnlockTipsForm:Bg/Achievement"));
        EXPECT_FALSE(game->IsShown("OptUnlockTipsForm:Bg/Favor"));
        game->Click("OptUnlockTipsForm:Bg/BtnClose");
        game->Step();
        EXPECT_FALSE(IsOpen(kTips));
    }
}

TEST_F(SmallPopups, ThePreviewClosesTheLevelUpAndAnnouncesItsOwnClosing) {
    // Subscribed before the preview first opens, so the totals below cover both of its closings.
    const int closings = Count<PhotoPreviewFormCloseArgs>();
    game->Open("FavorLevelUpForm", FirstLevelUp(3));
    game->WaitForm("FavorLevelUpForm");
    game->Open(kPreview, std::string("Portrait/kai_2_wide"));
    game->WaitForm(kPreview);
    // Nothing in the test closes the level-up form; opening the preview does.
    EXPECT_FALSE(IsOpen("FavorLevelUpForm"));
    EXPECT_NE(Widgets::Find("PhotoPreviewForm:**/Bg").Require<RawImage>().GetTexture(), nullptr);

    // Not while a dialog is open: Escape is the dialog's.
    UIExtension::OpenDialog({.Mode = 1, .Message = "?"});
    game->WaitForm("DialogForm");
    game->Key("Escape");
    game->Step(2);
    EXPECT_TRUE(IsOpen(kPreview));
    EXPECT_FALSE(IsOpen("DialogForm"));
    EXPECT_EQ(Fired(closings), 0);

    game->Key("Escape");
    game->Step(2);
    EXPECT_FALSE(IsOpen(kPreview));
    EXPECT_EQ(Fired(closings), 1);

    // A path that names nothing shows no picture, and the close button still works.
    game->Open(kPreview, std::string("Portrait/nobody"));
    game->WaitForm(kPreview);
    game->Click("PhotoPreviewForm:**/BtnClose");
    game->Step(2);
    EXPECT_FALSE(IsOpen(kPreview));
    // The total includes the closing by Escape above, so 2 means that the button added exactly
    // one.
    EXPECT_EQ(Fired(closings), 2);
}

TEST_F(SmallPopups, TheRewardIgnoresClicksForASecondAndAnnouncesTheEndOfItsAnimation) {
    const int ends = Count<RewardGetEventArgs>();
    game->Open(kReward, 40);
    game->WaitForm(kReward);
    EXPECT_EQ(game->Text("RewardGetForm:Num"), "40 roses");
    // This click comes as soon as the form is up, inside the first second, and must have no
    // effect.
    game->Click("RewardGetForm:Mask");
    game->Advance(0.5s);
    EXPECT_TRUE(IsOpen(kReward));
    game->Advance(0.6s);
    // By now 0.5 + 0.6 = 1.1 s have passed, just over the second in which clicks are ignored.
    game->Click("RewardGetForm:Mask");
    game->Step();
    EXPECT_FALSE(IsOpen(kReward));
    // The form is gone at about 1.1 s but its animation hasn't ended. The event comes within the
    // next 0.3 s, so closing early neither brings it forward nor cancels it.
    EXPECT_EQ(Fired(ends), 0);
    game->Advance(0.3s);
    EXPECT_EQ(Fired(ends), 1);

    // Escape works at once, and the end of the animation is announced all the same.
    game->Open(kReward, 10);
    game->WaitForm(kReward);
    game->Key("Escape");
    game->Step();
    EXPECT_FALSE(IsOpen(kReward));
    EXPECT_EQ(Fired(ends), 1);
    // Escape closed the form near its start, so nearly the whole animation is still to run: the
    // same 1.4 s as in the first half.
    game->Advance(1.4s);
    EXPECT_EQ(Fired(ends), 2);
}

// Each pop-up at the moment that a player sees the most of it: pictures in three languages and two sizes, and no
// clipped words in any language.
TEST_F(SmallPopups, EveryPopUpLooksFinished) {
    // One pop-up to show. The type of data depends on the form, and after is how long its
    // animation runs before the labels are checked and the picture is taken.
    struct Shot {
        const char* form;
        UserData data;
        Driver::Duration after;
    };
    const std::vector<Shot> shots{{"AchievementReachForm", 8, 2s},
                                  {"FavorLevelUpForm", FirstLevelUp(4, 2), 4.2s},
                                  {kTips, std::vector<int>{9}, 0.6s},
                                  {kTips, std::vector<int>{1, 5}, 0.6s},
                                  {kPreview, std::string("Portrait/mina_3_wide"), 0.6s},
                                  {kReward, 120, 1.5s}};
    // One language with its window sizes. Where kept is false the labels are still checked, but no
    // picture is stored.
    struct Look {
        Language language;
        std::vector<PixelSize> sizes;
        bool kept;
    };
    // A wide 16:9 window and a narrower 4:3 one, where words have different room.
    const std::vector<PixelSize> both{{1920, 1080}, {1024, 768}};
    for (const auto& [language, sizes, kept] : std::vector<Look>{{Language::English, both, true},
                                                                 {Language::Japanese, both, true},
                                                                 {Language::ChineseSimplified, both, true},
                                                                 {Language::ChineseTraditional, {{1920, 1080}}, false},
                                                                 {Language::Korean, {{1920, 1080}}, false}}) {
        SetLanguage(language);
        for (const PixelSize size : sizes) {
            // The language and the window size are both set before the form opens, so it is laid
            // out for them from the start.
            Window::Get().SetWindowed(size);
            // The index starts again at 0 for each size, so a given shot has the same number, 1 to
            // 6, in every language and size. It also keeps the names of the two lock tips pictures
            // apart, as they share a form.
            for (size_t index = 0; const auto& [form, data, after] : shots) {
                SCOPED_TRACE(fmt::format("{} {} {}x{}", form, LanguageName(language), size.x, size.y));
                game->Open(form, data);
                game->WaitForm(form);
                game->Advance(after);
                for (const Label* label : Widgets::FindForm(form).GetAllInTree<Label>()) {
                    // The tree also holds labels that aren't on show, such as those of the lock
                    // tips' other panel, and their fit doesn't matter here.
                    if (!Widgets::IsVisible(label->Object())) continue;
                    EXPECT_FALSE(label->Overflows()) << label->Object().Path() << ": " << label->Text();
                }
                const std::string name =
                    fmt::format("popup-{}-{}-{}-{}x{}", ++index, form, LanguageName(language), size.x, size.y);
                if (kept) KeepScreenshot(game->Screenshot(), name);
                // Closed before the next shot, because the lock tips come twice in a row with
                // different data and the second must be a new opening.
                UIExtension::CloseUIForm(ParseUIFormId(form));
                game->Step(2);
            }
        }
    }
}

}  // namespace
}  // namespace reelpath
