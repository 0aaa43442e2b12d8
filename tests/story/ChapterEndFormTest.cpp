// The end-of-chapter screen, opened as the play screen opens it, under the stepped clock.
#include "core/effects/UIDissolve.h"
#include "core/form/UIExtension.h"
#include "engine/anim/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "support/GameTest.h"

namespace reelpath {
namespace {

using namespace std::chrono_literals;

constexpr char kForm[] = "ChapterEndForm";
constexpr char kReturn[] = "ChapterEndForm:Btn_Return";
constexpr char kNext[] = "ChapterEndForm:Btn_Next";
// The chapters' clips run 2.3 s; the favor and the buttons start at their end.
constexpr auto kClip = 2.35s;

struct Favor {
    int id;
    int init;
    int change;
};

v1::CompleteChapterResp Reply(int storyId, std::initializer_list<Favor> favors) {
    v1::CompleteChapterResp reply;
    reply.mutable_story()->set_story_id(storyId);
    for (const Favor& favor : favors) {
        if (favor.init >= 0) {
            auto& init = *reply.add_init_favor();
            init.set_id(favor.id);
            init.set_favor(favor.init);
        }
        if (favor.change != 0) {
            auto& change = *reply.add_changed_favor();
            change.set_id(favor.id);
            change.set_favor(favor.change);
        }
    }
    return reply;
}

// The sample's levels begin at 0, 10, 25, 45 and 70. Sorted by change, the five take the five ways a bar can go:
// Theo rises two levels, Mina rises within one, Juno stays, Kai falls within one and Wren falls a level.
const v1::CompleteChapterResp kEveryPath = Reply(110, {{1, 12, 5}, {2, -1, 30}, {3, 30, 0}, {4, 60, -5}, {5, 50, -10}});

class ChapterEndScreen : public UnstartedGameTest {
protected:
    ChapterEndScreen() {
        UseRealForm(kForm);
        UseRealForm("DialogForm");
        for (const char* screen : {"StorylineForm", "PlayForm", "MemoryForm"}) UseBareForm(screen);
    }
    void SetUp() override {
        Start();
        SetLanguage(Language::English);
    }

    // A UI sound that cannot be loaded names itself in the log, so the log tells which ones were played.
    void BreakSounds() const {
        for (const char* sound : {"LevelUp", "DayTurn"})
            gameFolder.Write(fmt::format("Assets/GameMain/Res/UISound/{}.mp3", sound), "no sound");
    }
    void Open(const v1::CompleteChapterResp& reply) {
        game->Open(kForm, reply);
        game->WaitForm(kForm);
    }
    int Heard(std::string_view sound) {
        Settle();
        return log.Take(fmt::format("UISound/{}.mp3", sound));
    }

    static SceneObject& Slot(int chapter, int slot) {
        return Widgets::Find(fmt::format("ChapterEndForm:Chapter_{}/Character_{}", chapter, slot));
    }
    static std::string Portrait(int slot, std::string_view image = "Pic") {
        const SpritePtr& sprite = Slot(1, slot).Find<Image>(image).GetSprite();
        return sprite ? sprite->Name() : "";
    }
    static std::string Level(int slot) { return Slot(1, slot).Find<Label>("Progress/Progress/Level").Text(); }
    static float Bar(int slot) { return Slot(1, slot).Find<Slider>("Progress/Slider").Value(); }
    static float Heart(int slot) { return Slot(1, slot).Find<Image>("Progress/Progress/Progress").FillAmount(); }
    static float Alpha(std::string_view widget) { return Widgets::Find(widget).Require<CanvasGroup>().Alpha(); }
};

TEST_F(ChapterEndScreen, OpensOnTheChapterWithEachSlotAtItsStartingLevel) {
    Open(kEveryPath);
    EXPECT_EQ(game->Text("ChapterEndForm:Chapter/Index"), "Chapter One");
    EXPECT_EQ(game->Text("ChapterEndForm:Chapter/Name"), "The Key");
    EXPECT_EQ(Widgets::Find("ChapterEndForm:Bg").Require<Image>().GetSprite()->Name(), "chapter_bg_1");
    std::vector<std::string> days;
    for (int k = 1; k <= 9; ++k) days.push_back(game->Text(fmt::format("ChapterEndForm:Day/Day_{}/Small", k)));
    EXPECT_THAT(days, testing::ElementsAre("30", "29", "28", "27", "26", "25", "24", "23", "22"));
    EXPECT_FALSE(game->IsShown(kReturn));
    EXPECT_FALSE(game->IsShown(kNext));

    // The largest change first, ties in display order; Theo has no starting favor and starts at his initial one.
    // Slots 1 to 3 of chapter 1 are upright, 4 and 5 wide, and the top level has no next portrait but itself.
    const std::pair<const char*, const char*> expected[] = {{"theo_1", "theo_2"},
                                                            {"mina_2", "mina_3"},
                                                            {"juno_3", "juno_4"},
                                                            {"kai_4_wide", "kai_5_wide"},
                                                            {"wren_4_wide", "wren_5_wide"}};
    for (int slot = 1; slot <= 5; ++slot) {
        EXPECT_EQ(Portrait(slot), expected[slot - 1].first) << slot;
        EXPECT_EQ(Portrait(slot, "NextPic"), expected[slot - 1].second) << slot;
        EXPECT_FALSE(Slot(1, slot).Find("NextPic").IsActive());
    }
    UIExtension::CloseUIForm(UIFormId::ChapterEndForm);
    Open(Reply(110, {{4, 80, 1}}));
    EXPECT_EQ(Portrait(1), "kai_5");
    EXPECT_EQ(Portrait(1, "NextPic"), "kai_5");
}

TEST_F(ChapterEndScreen, EachSlotPlaysItsWayToTheFavorAfterTheChapter) {
    BreakSounds();
    Open(kEveryPath);
    game->Advance(kClip);
    EXPECT_EQ(Level(1), "");

    // Theo's first level: the bar fills, the next portrait burns in, the label pulses and the ribbons fly.
    game->Advance(1.1s);
    EXPECT_EQ(Level(1), "2");
    EXPECT_FLOAT_EQ(Bar(1), 1);
    EXPECT_TRUE(Slot(1, 1).Find("NextPic").IsShown());
    EXPECT_GT(Slot(1, 1).Find("Progress/Progress").Rect().Scale().x, 1.1f);
    // The burn-in starts afresh while the bar nears the top, so the old portrait stays beneath until it is done.
    game->Advance(0.2s);
    EXPECT_GT(Slot(1, 1).Find<UIDissolve>("NextPic").EffectFactor(), 0);
    EXPECT_LT(Slot(1, 1).Find<UIDissolve>("NextPic").EffectFactor(), 1);
    EXPECT_EQ(Portrait(1), "theo_1");
    game->Advance(0.4s);
    EXPECT_TRUE(game->IsShown("ChapterEndForm:Chapter_1/Character_1/Progress/Progress/Progress/Ribbons"));
    EXPECT_EQ(Portrait(1), "theo_2");
    // The slots behind a level step wait for it.
    EXPECT_EQ(Level(2), "");

    // After Theo's two steps the rest go together. Juno's favor did not change: her level shows at once.
    game->Advance(2.4s);
    EXPECT_EQ(Level(1), "3");
    EXPECT_EQ(Level(3), "3");
    EXPECT_FLOAT_EQ(Bar(3), 0);

    game->Advance(1s);  // Wren's bar has emptied, and she is a level down.
    EXPECT_EQ(Level(5), "3");
    EXPECT_EQ(Portrait(5), "wren_3_wide");
    EXPECT_FLOAT_EQ(Bar(5), 1);
    game->Advance(0.4s);
    EXPECT_EQ(Level(5), "");

    game->Advance(1.5s);
    const struct {
        const char* level;
        float bar;
        const char* portrait;
    } ends[] = {
        {"3", 0.25f, "theo_3"},          // (30 - 25) / (45 - 25) of the new level
        {"2", 0.68f, "mina_2"},          // 17 / 25: within a level the bar counts up to the next threshold
        {"3", 0, "juno_3"},              //
        {"4", 55 / 70.f, "kai_4_wide"},  //
        {"3", 0.75f, "wren_3_wide"},     // (40 - 25) / (45 - 25)
    };
    for (int slot = 1; slot <= 5; ++slot) {
        EXPECT_EQ(Level(slot), ends[slot - 1].level) << slot;
        EXPECT_NEAR(Bar(slot), ends[slot - 1].bar, 1e-4) << slot;
        EXPECT_NEAR(Heart(slot), ends[slot - 1].bar, 1e-4) << slot;
        EXPECT_EQ(Portrait(slot), ends[slot - 1].portrait) << slot;
        EXPECT_FALSE(Slot(1, slot).Find("NextPic").IsActive()) << slot;
    }
    // One rise sound for each slot that rose, and one turn of the calendar.
    EXPECT_EQ(Heard("LevelUp"), 2);
    EXPECT_EQ(Heard("DayTurn"), 1);
}

TEST_F(ChapterEndScreen, ARiseToTheTopLevelEndsOnAFullBar) {
    Open(Reply(110, {{1, 50, 30}, {2, 72, 5}}));
    game->Advance(kClip + 4.5s);
    EXPECT_EQ(Level(1), "5");
    EXPECT_FLOAT_EQ(Bar(1), 1);
    EXPECT_EQ(Portrait(1), "mina_5");
    EXPECT_EQ(Level(2), "5");
    EXPECT_FLOAT_EQ(Bar(2), 1);
}

TEST_F(ChapterEndScreen, TheButtonsFadeInTwoSecondsAfterTheClipAndReturnGoesToTheMap) {
    Open(kEveryPath);
    game->Advance(kClip + 1.9s);
    EXPECT_FLOAT_EQ(Alpha(kReturn), 0);
    game->Advance(1.2s);
    EXPECT_FLOAT_EQ(Alpha(kReturn), 1);
    EXPECT_FLOAT_EQ(Alpha(kNext), 1);

    game->Click(kReturn);
    game->WaitForm("StorylineForm");
    EXPECT_EQ(*As<int>(Bare("StorylineForm").data), 1);
}

TEST_F(ChapterEndScreen, NextChapterUnlocksItFirstWhenItIsLocked) {
    server.Answer("unlock_chapter", Data(R"({"unlockTime":1700000000})"));
    Open(kEveryPath);
    game->Advance(kClip + 3.1s);
    game->Click(kNext);
    game->WaitForm("PlayForm");
    EXPECT_EQ(*As<int>(Bare("PlayForm").data), 201);
    const auto requests = server.Requests("unlock_chapter");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_THAT(requests[0].body, testing::HasSubstr(R"("chapterId":2)"));

    // Once it is open the play screen starts at once.
    UIExtension::CloseUIForm(UIFormId::PlayForm);
    game->Step();
    game->Click(kNext);
    game->WaitForm("PlayForm");
    EXPECT_EQ(server.Requests("unlock_chapter").size(), 1u);
}

TEST_F(ChapterEndScreen, AChapterWithoutSlotsOrASuccessorStillOffersAWayOut) {
    // Chapter 7 has no days, slots or clip of this screen, and no chapter follows it.
    Open(Reply(701, {{1, 0, 5}}));
    // Its number is a word, as those of the six before it are.
    EXPECT_EQ(game->Text("ChapterEndForm:Chapter/Index"), "Chapter Seven");
    game->WaitShown(kNext, 4s);
    EXPECT_EQ(game->Text("ChapterEndForm:Day/Day_1/Small"), "");
    game->Click(kNext);
    game->Step(2);
    EXPECT_THAT(game->Toasts(), testing::ElementsAre("This is the last chapter for now!"));
    EXPECT_EQ(Widgets::TryFindForm("PlayForm"), nullptr);

    // A reply that names no known story shows nothing but the way back.
    for (const UserData& data : {UserData(Reply(999, {})), UserData()}) {
        UIExtension::CloseUIForm(UIFormId::ChapterEndForm);
        game->Step();
        game->Open(kForm, data);
        game->WaitForm(kForm);
        game->Step(2);
        EXPECT_TRUE(game->IsShown(kReturn));
    }
    game->Click(kReturn);
    game->WaitForm("StorylineForm");
}

TEST_F(ChapterEndScreen, EscapeReturnsToTheMapOnlyWhileNothingIsAboveIt) {
    Open(kEveryPath);
    game->Open("MemoryForm");
    game->WaitForm("MemoryForm");
    game->Key("Escape");
    game->Step(2);
    EXPECT_EQ(Widgets::TryFindForm("StorylineForm"), nullptr);
    UIExtension::CloseUIForm(UIFormId::MemoryForm);
    game->Step(2);

    DialogParams dialog;
    dialog.Mode = 1;
    dialog.Message = "?";
    UIExtension::OpenDialog(dialog);
    game->WaitForm("DialogForm");
    game->Key("Escape");  // closes the dialog, and only that
    game->Step(2);
    EXPECT_EQ(Widgets::TryFindForm("DialogForm"), nullptr);
    EXPECT_EQ(Widgets::TryFindForm("StorylineForm"), nullptr);

    game->Key("Escape");
    game->WaitForm("StorylineForm");
}

TEST_F(ChapterEndScreen, ClosingInTheMiddleOfALevelStepStopsOnlyItsOwnTweens) {
    float elsewhere = 0;
    TweenValue(Widgets::FindForm("LaunchForm"), 0, 1, 10, [&](float value) { elsewhere = value; });
    Open(kEveryPath);
    game->Advance(kClip + 0.5s);
    const Slider& slider = Slot(1, 1).Find<Slider>("Progress/Slider");
    const Label& level = Slot(1, 1).Find<Label>("Progress/Progress/Level");
    const float bar = slider.Value();
    ASSERT_GT(bar, 0);
    ASSERT_LT(bar, 1);

    UIExtension::CloseUIForm(UIFormId::ChapterEndForm);
    const float before = elsewhere;
    game->Advance(1s);
    EXPECT_FLOAT_EQ(slider.Value(), bar);
    EXPECT_EQ(level.Text(), "");
    EXPECT_GT(elsewhere, before);

    // Nothing of the first showing reaches the next.
    game->Step();
    Open(Reply(110, {{1, 12, 0}}));
    game->Advance(kClip + 3s);
    EXPECT_EQ(Level(1), "2");
    EXPECT_FLOAT_EQ(Bar(1), 0);
    EXPECT_EQ(Portrait(1), "mina_2");
}

TEST_F(ChapterEndScreen, EverythingIsOnScreenAtEachSizeAndInEachLanguage) {
    const Language languages[] = {Language::ChineseSimplified, Language::ChineseTraditional, Language::English,
                                  Language::Japanese, Language::Korean};
    const PixelSize sizes[] = {{1280, 720}, {1920, 1080}, {2436, 1125}, {1024, 768}};
    for (size_t k = 0; k < std::size(languages); ++k) {
        const PixelSize size = sizes[k % std::size(sizes)];
        options.engine.window.size = size;
        Start();
        SetLanguage(languages[k]);
        // Chapters 4 and 5 put their wide and upright photos in other orders.
        const int chapter = k == 1 ? 4 : k == 4 ? 5 : 1;
        Open(Reply(chapter * 100 + 1, {{1, 12, 5}, {2, -1, 30}, {3, 30, 0}, {4, 60, -5}, {5, 50, -10}}));
        game->Advance(kClip + 1.4s);
        KeepScreenshot(game->Screenshot(), fmt::format("chapter-end-{}x{}-{}-level-up", size.x, size.y, k));
        game->Advance(6s);
        KeepScreenshot(game->Screenshot(), fmt::format("chapter-end-{}x{}-{}", size.x, size.y, k));

        const Box screen{{0, 0}, Vec2(size)};
        std::vector<std::string> shown = {"Btn_Return", "Btn_Next", "Chapter", "Day", "Countdown"};
        for (int slot = 1; slot <= 5; ++slot) shown.push_back(fmt::format("Chapter_{}/Character_{}", chapter, slot));
        for (const std::string& widget : shown) {
            const Box box = Widgets::ScreenBox(Widgets::Find(fmt::format("ChapterEndForm:{}", widget)));
            EXPECT_EQ(box.Intersection(screen), box) << widget << " at " << size.x << "x" << size.y;
        }
        for (const char* button : {kReturn, kNext}) game->Hover(button);
    }
}

}  // namespace
}  // namespace reelpath
