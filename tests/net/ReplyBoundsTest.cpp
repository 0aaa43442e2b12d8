// Levels, rates, counts and texts of replies beyond what their tables or their frames hold.
#include "collection/AchievementRules.h"
#include "core/DataTableExtension.h"
#include "engine/ui/Label.h"
#include "net/ReplyBounds.h"
#include "net/WebReqMgr.h"
#include "support/GameTest.h"

namespace reelpath {
namespace {

using namespace testing;
using ReplyBounds::Shortened;

// These are the limits of a signed 32-bit integer, kept as text so that they can be placed
// straight into the JSON of a reply.
constexpr char kMost[] = "2147483647";
constexpr char kLeast[] = "-2147483648";

// The reply type can't be deduced from the text, so each case names it. Parsing and bounding
// happen together in this one call, which is the path that all the cases below share.
template <class Reply>
Reply Bounded(std::string_view json) {
    return ReplyBounds::Read<Reply>(json);
}

// Three levels, at 0, 10 and 30 favor; Mio starts at 5 and Kai at 7.
class ReplyBoundsTest : public UnstartedGameTest {
protected:
    // The tables are written before Start, because the expected bounds come from these rows: favor
    // ends at 30, the number of the last row, and levels run from 1 to 3, the row ids. Changing a
    // row here changes the expected texts below.
    void SetUp() override {
        WriteTable("Favorability", R"({"Id":1,"number":0}
{"Id":2,"number":10}
{"Id":3,"number":30})");
        WriteTable("Character", R"({"Id":1,"initialLove":5}
{"Id":2,"initialLove":7})");
        WriteTable("Achievement", R"({"Id":1}
{"Id":2})");
        Start();
    }
};

TEST_F(ReplyBoundsTest, EachValueThatIsDrawnComesWithinItsTableOrFrame) {
    // Replaces {0} with the largest integer and {1} with the smallest. Braces that belong to the
    // JSON must therefore be doubled in texts that pass through here, while cases that hand their
    // text directly to Bounded write them singly.
    const auto json = [](std::string_view text) { return fmt::format(fmt::runtime(text), kMost, kLeast); };
    // clang-format off
    const std::pair<std::function<std::string()>, std::string> cases[] = {
        {[&] { const auto save = Bounded<v1::GetDataResp>(json(R"({{"characters":[{{"id":1,"favor":-3}},
             {{"id":2,"favor":{0}}},{{"id":3,"favor":12}}],"coins":[{{"num":-5}},{{"num":{0}}},{{"num":50}}]}})"));
             // Favor -3 rises to 0, the largest integer falls to 30 and 12 stays. Coins have a
             // fixed ceiling instead of one from a table: -5 gives 0, the largest gives 999999 and
             // 50 stays.
             return fmt::format("{} {} {} / {} {} {}", save.characters(0).favor(), save.characters(1).favor(),
                                save.characters(2).favor(), save.coins(0).num(), save.coins(1).num(),
                                save.coins(2).num()); },
         "0 30 12 / 0 999999 50"},
        {[&] { const auto reply = Bounded<v1::GetFavorResp>(json(R"({{"characters":[{{"id":1,"favor":{1}}}]}})"));
             return std::to_string(reply.characters(0).favor()); },
         "0"},
        {[&] { const auto reply = Bounded<v1::GetUnlockChapterResp>(json(R"({{"chapters":[{{"completedRate":-3}},
             {{"completedRate":{0},"combineNum":{0}}},{{"completedRate":50,"combineNum":-1}}]}})"));
             // Rates are held to 0 to 100 and combineNum to 0 to 999999, so the same huge value
             // ends at 100 in one field and at 999999 in the other.
             return fmt::format("{} {} {} / {} {}", reply.chapters(0).completed_rate(),
                                reply.chapters(1).completed_rate(), reply.chapters(2).completed_rate(),
                                reply.chapters(1).combine_num(), reply.chapters(2).combine_num()); },
         "0 100 50 / 999999 0"},
        {[&] { const auto reply = Bounded<v1::StartStoryResp>(json(R"({{"combineNum":-4,"characters":[{{"favor":31}}]}})"));
             // 31 is one above the table's last number, so this pins the exact edge of the favor
             // bound.
             return fmt::format("{} {}", reply.combine_num(), reply.characters(0).favor()); },
         "0 30"},
        {[&] { const auto reply = Bounded<v1::ChooseStoryResp>(json(R"({{"combineNum":{0},"characters":[{{"favor":9}}]}})"));
             return fmt::format("{} {}", reply.combine_num(), reply.characters(0).favor()); },
         "999999 9"},
        {[&] { const auto reply = Bounded<v1::PassStoryResp>(json(R"({{"completedRate":101,"reward":{{"favor":
             {{"characterId":1,"favorNum":{0},"level":-3}},"combine":{{"value":-4}}}}}})"));
             const auto& reward = reply.reward();
             // 101 is one above the highest rate. A level has 1 as its floor and not 0, since the
             // table's first row has id 1, so -3 becomes 1.
             return fmt::format("{} {} {} {}", reply.completed_rate(), reward.favor().favor_num(),
                                reward.favor().level(), reward.combine().value()); },
         "100 30 1 0"},
        {[&] { const auto reply = Bounded<v1::PassStoryResp>(json(R"({{"reward":{{"favor":{{"level":{0}}}}}}})"));
             // The level stops at 3, the last row's id. The reply has no combine part, and
             // bounding must not create one, or a reader that tests has_combine would see a reward
             // that was not sent.
             return fmt::format("{} {}", reply.reward().favor().level(), reply.reward().has_combine()); },
         "3 false"},
        {[&] { const auto reply = Bounded<v1::PassStoryResp>(R"({"reward":{"favor":{"favorNum":25,"level":2}}})");
             // Values already within bounds come through untouched.
             return fmt::format("{} {}", reply.reward().favor().favor_num(), reply.reward().favor().level()); },
         "25 2"},
        // The chapter's end draws a start and a change: each start and end comes within bounds, and keeps its level.
        {[&] { const auto reply = Bounded<v1::CompleteChapterResp>(json(R"({{"completedRate":-1,
             "reward":{{"favor":{{"level":0}}}},"initFavor":[{{"id":1,"favor":-5}},{{"id":3,"favor":12}}],
             "changedFavor":[{{"id":1,"favor":{0}}},{{"id":2,"favor":-20}},{{"id":3,"favor":4}}]}})"));
             // A change is bounded by where it leads from its start. Id 1 starts at -5, drawn as
             // 0, so its change is cut to 30. Id 2 has no start in the reply, so the table's 7
             // counts and -20 becomes -7, which ends at 0. Id 3 goes from 12 to 16, within bounds,
             // and keeps its 4.
             return fmt::format("{} {} / {} {} / {} {} {}", reply.completed_rate(), reply.reward().favor().level(),
                                reply.init_favor(0).favor(), reply.init_favor(1).favor(),
                                reply.changed_favor(0).favor(), reply.changed_favor(1).favor(),
                                reply.changed_favor(2).favor()); },
         "0 1 / 0 12 / 30 -7 4"},
        {[&] { const auto reply = Bounded<v1::GetChapterRewardResp>(R"({"roseNum":-1})");
             return std::to_string(reply.rose_num()); },
         "0"},
        {[&] { const auto reply = Bounded<v1::GetAchievementRewardResp>(json(R"({{"coins":[{{"num":{0}}}]}})"));
             return std::to_string(reply.coins(0).num()); },
         "999999"},
        {[&] { const auto reply = Bounded<v1::UnlockTitbitResp>(json(R"({{"coins":[{{"num":{1}}}]}})"));
             return std::to_string(reply.coins(0).num()); },
         "0"},
        // An achievement that the table lacks would be counted among those reached.
        {[&] { const auto reply = Bounded<v1::ListAchievementResp>(fmt::format(R"({{"achievements":[
             {{"id":1,"status":1,"completeRate":3.4e38,"reachDate":"{}"}},{{"id":9,"status":1}},
             {{"id":2,"completeRate":-1}},{{"id":2,"completeRate":33.5}}]}})", std::string(500, '2')));
             const auto& first = reply.achievements(0);
             // Dropping id 9 leaves three of four entries, so index 1 is already the first entry
             // of id 2. Both entries of id 2 stay, and a rate keeps its fraction, as 33.5 shows.
             // The 500-character date must be shortened by the time it stands in the text.
             return fmt::format("{} / {} {} {} / {}", reply.achievements_size(), first.complete_rate(),
                                reply.achievements(1).complete_rate(), reply.achievements(2).complete_rate(),
                                RateText("{0} {1}%", first.reach_date(), first.complete_rate()) ==
                                    Shortened(std::string(500, '2')) + " 100%"); },
         "3 / 100 0 33.5 / true"},
    };
    // clang-format on
    for (const auto& [bounded, expected] : cases) EXPECT_EQ(bounded(), expected);
}

TEST_F(ReplyBoundsTest, ATextFromTheServerIsCutAtAReadableLength) {
    const std::string hundred(100, 'a');
    // 99 letters and one 海 are 100 characters but 102 bytes in UTF-8. The text must come back
    // whole, which shows that the limit counts characters, and that a cut can't split one.
    const std::string cjk = fmt::format("{}海", std::string(99, 'a'));
    // Two limits apply: 100 characters and three lines. The ellipsis comes on top of the 100, and
    // it replaces the line break before a fourth line. A megabyte of line breaks thus leaves three
    // empty lines, the last one ending in the ellipsis.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {hundred, hundred},
        {hundred + "b", hundred + "…"},
        {cjk, cjk},
        {fmt::format("{}海", cjk), fmt::format("{}…", cjk)},
        {"one\ntwo\nthree", "one\ntwo\nthree"},
        {"one\ntwo\nthree\nfour", "one\ntwo\nthree…"},
        {std::string(1 << 20, '\n'), "\n\n…"},
    };
    // The failure message quotes at most 120 bytes, so that the megabyte case can't flood the
    // output.
    for (const auto& [text, shown] : cases) EXPECT_EQ(Shortened(text), shown) << text.substr(0, 120);
}

// The sample's screens, over a server whose every number is as large or as small as it can be.
class OutOfRangeReplies : public UnstartedGameTest {
protected:
    OutOfRangeReplies() {
        UseRealForm("FavorLevelUpForm");
        options.engine.window.size = {1280, 720};
        // The same largest integer fills both the favor and the coins. Character 1 stands for the
        // upper end and character 2, at -3, for the lower.
        server.Answer("user/data", Data(fmt::format(R"({{"characters":[{{"id":1,"favor":{0}}},{{"id":2,"favor":-3}}],
            "coins":[{{"num":{0}}}]}})",
                                                    kMost)));
        server.Answer("get_unlock_chapter",
                      Data(fmt::format(R"({{"chapters":[{{"id":1,"completedRate":{}}}]}})", kMost)));
    }

    // Every label of the form that shows holds its text within its frame.
    static void ExpectLabelsFit(std::string_view form) {
        for (const Label* label : Widgets::FindForm(form).GetAllInTree<Label>()) {
            if (!label->IsRunning()) continue;
            // This expectation doesn't stop the walk, so one run names each label that overflows,
            // with its path and text.
            EXPECT_FALSE(label->Overflows()) << label->Object().Path() << ": " << label->Text();
        }
    }
};

TEST_F(OutOfRangeReplies, AreDrawnWithinTheirFrames) {
    Start();
    SetLanguage(Language::English);
    SignIn();
    Settle();
    game->Open("StorylineForm", 1);
    game->WaitForm("StorylineForm");
    Settle();
    game->Step(2);
    // The chapter's rate was sent as 2147483647.
    EXPECT_EQ(game->Text("StorylineForm:Progress/Slider/Handle Slide Area/Handle/Precent/Value"), "100%");
    std::vector<std::string> levels;
    for (const SceneObject* slot : Widgets::Find("StorylineForm:Favorability").Children()) {
        levels.push_back(slot->Find<Label>("ProgressBg/Level").Text() + " " + slot->Find<Label>("Progress").Text());
    }
    // The highest level is read from the loaded table, so the test holds whatever number of levels
    // that table has.
    const int top = Table<DRFavorability>().MaxIdDataRow()->Id;
    // Character 1 must show the top level, and character 2 level 1 with a progress that begins at
    // 0. Contains leaves the order of the slots open.
    EXPECT_THAT(levels, AllOf(Contains(StartsWith(fmt::format("{} ", top))), Contains(StartsWith("1 0/"))));
    ExpectLabelsFit("StorylineForm");
    KeepScreenshot(game->Screenshot(), "out-of-range-storyline");

    const int story = PlayerDataModel::GetChapterStartStoryId(1);
    server.Answer("pass_story", Data(fmt::format(R"({{"story":{{"storyId":{0}}},"completedRate":-1,
        "reward":{{"favor":{{"characterId":1,"favorNum":{1},"level":{1},"isFirstUp":true}}}}}})",
                                                 story, kMost)));
    // The request is sent directly, without playing the story; its reply fills the model that the
    // next lines read.
    WebReqMgr::Instance()->ReqPassStory(ReadJson<v1::PassStoryReq>(fmt::format(R"({{"storyId":{}}})", story)), {});
    Settle();
    // The rate of -1 arrives as 0 and replaces the 100 of the earlier reply.
    EXPECT_EQ(Model().GetChapterData(1)->completed_rate(), 0);
    game->Open("FavorLevelUpForm", Model().GetStoryReward(story)->favor());
    game->WaitForm("FavorLevelUpForm");
    game->Advance(3s);
    EXPECT_EQ(game->Text("FavorLevelUpForm:**/LevelProgress/Level"), std::to_string(top));
    ExpectLabelsFit("FavorLevelUpForm");
    KeepScreenshot(game->Screenshot(), "out-of-range-level-up");
    game->Key("Escape");
    game->Step(2);

    // The titbits page, whose roses shrink to fit a few digits.
    game->Open("MemoryForm", UserDataArray{3, 0});
    game->WaitForm("MemoryForm");
    game->Advance(1.5s);
    const std::string roses = "MemoryForm:**/Token/Num";
    // The 2147483647 coins of the user data come out at the ceiling of 999999.
    EXPECT_EQ(game->Text(roses), "x999999");
    EXPECT_FALSE(Widgets::Find(roses).Require<Label>().Overflows());
    KeepScreenshot(game->Screenshot(), "out-of-range-titbits");
}

}  // namespace
}  // namespace reelpath
