/*
 * Checks the game's rules without a server or a network: a small set of tables is written to a
 * folder, Rules loads it, and calls go in as a name and a JSON body. The player's whole state is
 * the string `save`, which is passed to each call and carried on to the next, so the order of
 * calls within a test matters. Ask is for calls that must succeed and CodeOf for those whose
 * refusal is of interest; the helpers that play stories are built on Ask.
 */
#include "api/Json.h"
#include "api/Messages.h"
#include "core/AssetUtility.h"
#include "rules/Rules.h"
#include "support/GameFolder.h"

namespace reelpath {
namespace {

using namespace testing;

// Chapter 1: 1 (options) -> 2 (favor +10) or 3 (favor -4) -> 4 (prompts) -> 5 (clues), or on failure 6 (chat) -> 5
//            -> 7 (the end, with options) -> 21 or 25.
// Chapter 2: 21 (a combination) -> 22, 23, 24 (a run that counts hits) -> 26; a failure of either leads to 25.
// clang-format off
constexpr std::pair<const char*, const char*> kTables[] = {
    {"Chapter", R"({"Id":1,"endId":[7],"reward1":10,"reward2":20}
{"Id":2,"endId":[26]}
{"Id":3})"},
    {"Story", R"({"Id":1,"chapter":1,"relativeId":1}
{"Id":2,"chapter":1,"relativeId":2}
{"Id":3,"chapter":1,"relativeId":3}
{"Id":4,"chapter":1,"relativeId":4}
{"Id":5,"chapter":1,"relativeId":5}
{"Id":6,"chapter":1,"relativeId":6}
{"Id":7,"chapter":1,"relativeId":7}
{"Id":21,"chapter":2,"combination":1,"relativeId":1}
{"Id":22,"chapter":2,"combination":2,"relativeId":1}
{"Id":23,"chapter":2,"combination":2,"relativeId":1}
{"Id":24,"chapter":2,"combination":2,"relativeId":1}
{"Id":25,"chapter":2,"relativeId":25}
{"Id":26,"chapter":2,"relativeId":26}
{"Id":31,"chapter":3})"},
    {"Drama", R"({"Id":1,"storyId":1,"task":2,"option1":1,"next1":2,"option2":1,"next2":3,"option3":1,"next3":4,"unlock3":"1:1"}
{"Id":2,"storyId":2,"task":1,"passNextId":4,"reward":"1:1:10"}
{"Id":3,"storyId":3,"task":1,"passNextId":4,"reward":"2:1:4"}
{"Id":4,"storyId":4,"task":5,"SpecialId":[1,2,3],"reach":"3:2","passNextId":5,"failNextId":6}
{"Id":5,"storyId":5,"task":4,"SpecialId":[1,2],"reach":"2","passNextId":7}
{"Id":6,"storyId":6,"task":6,"passNextId":5}
{"Id":7,"storyId":7,"task":3,"option1":1,"next1":211,"option2":1,"next2":25,"unlock2":"2:1:2"}
{"Id":211,"storyId":21,"task":2,"option1":1,"next1":212,"option2":1,"next2":213,"reward":"3:1:1"}
{"Id":212,"storyId":21,"task":1,"passNextId":214,"reward":"3:1:2"}
{"Id":213,"storyId":21,"task":1,"passNextId":214,"reward":"4:1:1"}
{"Id":214,"storyId":21,"task":1,"passNextId":22,"failNextId":25}
{"Id":22,"storyId":22,"task":5,"SpecialId":[1,2],"reach":"2","passNextId":23}
{"Id":23,"storyId":23,"task":5,"SpecialId":[3,4],"passNextId":24}
{"Id":24,"storyId":24,"task":1,"passNextId":26,"failNextId":25}
{"Id":25,"storyId":25,"task":1}
{"Id":26,"storyId":26,"task":1})"},
    {"Combination", R"({"Id":1,"targetValue":3,"dramaId":[211,214]})"},
    {"MixedCombination", R"({"Id":1,"Type":2,"targetValue":3,"dramaId":[22,24]})"},
    {"Message", R"({"Id":1,"dramaId":6,"teamId":9}
{"Id":2,"dramaId":6,"teamId":9})"},
    {"Character", R"({"Id":1,"initialLove":2,"moment1":"a","moment2":"b","unlock2":4,"portraitunlock1":1,)"
                  R"("portraitunlock2":2,"portraitunlock3":3,"portraitunlock4":3,"portraitunlock5":3})"},
    {"Favorability", R"({"Id":1,"number":0}
{"Id":2,"number":10})"},
    {"Achievement", R"({"Id":1,"target":"fail:4","reward":15}
{"Id":2,"target":"pass:2,3"}
{"Id":3,"target":"favor:1:2"}
{"Id":4,"target":"chapter:1:50"}
{"Id":5,"target":"titbits:1"}
{"Id":6,"target":"moments:1"}
{"Id":7,"target":"be kind: always"})"},
    {"Titbits", R"({"Id":1,"character":1,"unlock":1,"unlockPay":12}
{"Id":2,"character":1,"unlock":2,"unlockPay":1})"},
};
// clang-format on

class RulesTest : public Test {
protected:
    // The tables must be on disk before Rules is built from the folder. In their rewards "1:1:10"
    // gives character 1 ten favor and "2:1:4" takes four, while "3:1:2" adds two to the first
    // combination's counter and "4:1:1" takes one off. The expected numbers in the tests follow
    // from these rows, so a changed row needs its tests worked out again.
    RulesTest() {
        for (const auto& [name, rows] : kTables) folder.Write(AssetUtility::GetDataTableAsset(name), rows);
        rules.emplace(folder.Get());
    }

    // A refusal isn't caught here and fails the test, so use this where the call has to succeed.
    template <class Reply>
    Reply Ask(std::string_view call, std::string_view body = "{}") {
        return ReadJson<Reply>(rules->Answer(call, body, save));
    }

    // 0 for a success. A refusal must leave the save alone.
    int CodeOf(std::string_view call, std::string_view body) {
        // A copy, since Answer works on `save` itself.
        const std::string before = save;
        try {
            rules->Answer(call, body, save);
            // Just refusals become codes; another exception, such as JsonError for a malformed
            // body, passes through to the test.
            return 0;
        } catch (const Refusal& refusal) {
            EXPECT_EQ(save, before);
            return refusal.Code();
        }
    }

    // Goes back to a story already reached, which also rewinds what was gained after it. The
    // doubled braces are literal ones to fmt.
    v1::ChooseStoryResp Choose(int story) {
        return Ask<v1::ChooseStoryResp>("choose_story", fmt::format(R"({{"storyId":{}}})", story));
    }
    // `more` continues the record of the drama that has the story's id.
    static std::string Report(int story, std::string_view more = "") {
        // Report(1, R"(,"optId":2)") gives {"storyId":1,"item":[{"dramaId":1,"optId":2}]}. It
        // doesn't suit story 21, whose dramas have ids of their own, so those bodies are written
        // out.
        return fmt::format(R"({{"storyId":{0},"item":[{{"dramaId":{0}{1}}}]}})", story, more);
    }
    // A story has to be started before it can be passed, and neither step may be refused.
    v1::PassStoryResp Play(int story, std::string_view more = "") {
        Ask<v1::StartStoryResp>("start_story", fmt::format(R"({{"storyId":{}}})", story));
        return Ask<v1::PassStoryResp>("pass_story", Report(story, more));
    }
    // Option 1 of the first story leads to story 2 and option 2 to story 3, hence `firstOption +
    // 1`. Two different hits pass story 4 and both clues pass story 5, so story 6 is skipped.
    // Story 7 is entered but not finished, which is left to complete_chapter.
    void PlayToChapterEnd(int firstOption) {
        Play(1, fmt::format(R"(,"optId":{})", firstOption));
        Play(firstOption + 1);
        Play(4, R"(,"qte":{"qteIds":[1,3]})");
        Play(5, R"(,"clue":{"clueIds":[2,1]})");
        Choose(7);
    }
    // Here the item is a single object, where pass_story takes a list.
    static std::string ChapterEnd(int option) {
        return fmt::format(R"({{"storyId":7,"item":{{"dramaId":7,"optId":{}}}}})", option);
    }
    // The tables have one character, so index 0 is the one meant.
    int Favor() { return Ask<v1::GetFavorResp>("get_favor").characters(0).favor(); }

    // Declared before `rules`, so it is destroyed after them.
    GameFolder folder;
    // Optional because it can't be built until the constructor has written the tables.
    std::optional<Rules> rules;
    // Empty for a player who has not done anything yet.
    std::string save;
};

// The first call on an empty save has to work as it is, with chapter 1 open and no story on
// record.
TEST_F(RulesTest, ANewPlayerStandsAtTheStartOfTheFirstChapter) {
    const auto data = Ask<v1::GetDataResp>("data");
    EXPECT_THAT(std::pair(data.last_chapter_id(), data.last_play_story_id()), Pair(1, 1));
    EXPECT_THAT(data.storys(), IsEmpty());
    EXPECT_THAT(Ask<v1::GetUnlockChapterResp>("get_unlock_chapter").chapters(), SizeIs(1));
}

TEST_F(RulesTest, WhatCannotBeTrueIsRefusedWithItsCode) {
    // One playthrough on one save, in which refused calls stand between accepted ones (code 0).
    // The accepted ones open the way for what follows, so steps can't be reordered freely. The
    // line taken is 1, 3, 4, 6, 5, 7 and then chapter 2. Story 3 leaves the favor at 2 - 4 = -2,
    // which is why the second option at the chapter's end is refused. Repeated ids count once:
    // prompts [1,1] fail story 4 and open 6, and clues [1,1] fall short of two. In story 21 the
    // dramas must follow from the options reported, so option 2 doesn't allow drama 212.
    const std::tuple<const char*, std::string, int> steps[] = {
        {"start_story", R"({"storyId":99})", v1::STORY_NOT_FOUND},
        {"start_story", R"({"storyId":2})", v1::STORY_NOT_UNLOCK},
        {"choose_story", R"({"storyId":21})", v1::CHAPTER_NOT_UNLOCK},
        {"unlock_chapter", R"({"chapterId":2})", v1::CHAPTER_OPENID_NOT_UNLOCK},
        {"unlock_chapter", R"({"chapterId":9})", v1::CHAPTER_NOT_FOUND},
        {"pass_story", Report(1, R"(,"optId":1)"), v1::STORY_NOT_UNLOCK},
        {"start_story", R"({"storyId":1})", 0},
        {"pass_story", R"({"storyId":1})", v1::DRAMA_RECORD_NOT_FOUND},
        {"pass_story", R"({"storyId":1,"item":[{"dramaId":2}]})", v1::DRAMA_NOT_FOUND},
        {"pass_story", Report(1), v1::DRAMA_OPTION_ILLEGAL},
        {"pass_story", Report(1, R"(,"optId":4)"), v1::DRAMA_OPTION_ILLEGAL},
        {"pass_story", Report(1, R"(,"optId":3)"), v1::DRAMA_OPTION_UNLOCK_NOT_REACH},
        {"complete_chapter", R"({"storyId":1,"item":{"dramaId":1,"optId":1}})", v1::CHAPTER_ENDID_NOT_MATCH},
        {"pass_story", Report(1, R"(,"optId":2)"), 0},
        {"start_story", R"({"storyId":2})", v1::STORY_NOT_UNLOCK},
        {"start_story", R"({"storyId":3})", 0},
        {"pass_story", Report(3), 0},
        {"start_story", R"({"storyId":4})", 0},
        {"pass_story", Report(4, R"(,"qte":{"qteIds":[1,8]})"), v1::DRAMA_QTE_NOT_FOUND},
        {"pass_story", Report(4, R"(,"qte":{"qteIds":[1,1]})"), 0},
        {"start_story", R"({"storyId":5})", v1::STORY_NOT_UNLOCK},
        {"start_story", R"({"storyId":6})", 0},
        {"pass_story", Report(6, R"(,"appMessages":{"list":{"8":{"messageId":[1]}}})"),
         v1::DRAMA_MESSAGE_TEAMID_ILLEGAL},
        {"pass_story", Report(6), 0},
        {"start_story", R"({"storyId":5})", 0},
        {"pass_story", Report(5), v1::DRAMA_CLUE_ID_EMPTY},
        {"pass_story", Report(5, R"(,"clue":{"clueIds":[1,1]})"), v1::DRAMA_CLUE_NOT_REACH},
        {"pass_story", Report(5, R"(,"clue":{"clueIds":[1,7]})"), v1::DRAMA_CLUE_NOT_FOUND},
        {"pass_story", Report(5, R"(,"clue":{"clueIds":[1,2]})"), 0},
        {"start_story", R"({"storyId":7})", 0},
        {"complete_chapter", ChapterEnd(2), v1::DRAMA_OPTION_UNLOCK_NOT_REACH},
        {"complete_chapter", ChapterEnd(1), 0},
        {"unlock_chapter", R"({"chapterId":2})", 0},
        {"start_story", R"({"storyId":21})", 0},
        {"pass_story", R"({"storyId":21,"item":[{"dramaId":212}]})", v1::DRAMA_RECORD_NOT_FOUND},
        {"pass_story", R"({"storyId":21,"item":[{"dramaId":211,"optId":2},{"dramaId":212},{"dramaId":214}]})",
         v1::DRAMA_RECORD_NOT_FOUND},
        {"pass_story",
         R"({"storyId":21,"item":[{"dramaId":211,"optId":2},{"dramaId":211,"optId":1},{"dramaId":212},{"dramaId":214}]})",
         v1::DRAMA_RECORD_NOT_FOUND},
    };
    for (const auto& [call, body, code] : steps) EXPECT_EQ(CodeOf(call, body), code) << call << ' ' << body;
    // A body of the wrong shape is not a refusal with a code but an error of its own kind.
    EXPECT_THROW(rules->Answer("start_story", R"({"storyId":[]})", save), JsonError);
}

TEST_F(RulesTest, FavorAndChatsFollowTheLineSoAReplayGainsNothingTwice) {
    Play(1, R"(,"optId":1)");
    const v1::FavorReward first = Play(2).reward().favor();
    // The initial 2 and the reward of 10 make 12, and level 2 begins at 10.
    EXPECT_THAT(std::tuple(first.favor_num(), first.level(), first.is_first_up()), FieldsAre(12, 2, true));
    EXPECT_FALSE(Play(2).reward().favor().is_first_up());
    // Passing the story again without a new start must not add favor either.
    Ask<v1::PassStoryResp>("pass_story", Report(2));
    EXPECT_EQ(Favor(), 12);

    // No prompts are reported, so the story counts as failed and goes on to failNextId.
    const v1::PassStoryResp missed = Play(4);
    EXPECT_THAT(std::pair(missed.story().status(), missed.next_story_id()), Pair(v1::FAIL, 6));
    Play(6, R"(,"appMessages":{"list":{"9":{"messageId":[2,1]}}})");
    // The order in which the messages were sent is kept, not sorted by id.
    EXPECT_THAT(Ask<v1::GetDataResp>("data").app_history_messages().at(9).message_id(), ElementsAre(2, 1));

    // The rewind leaves story 1 alone on the line, and with it go the chat and the favor gained
    // later. The third option, opened in the meantime, stays open.
    const v1::ChooseStoryResp rewound = Choose(1);
    EXPECT_THAT(rewound.line_story_ids(), ElementsAre(1));
    EXPECT_THAT(rewound.app_history_messages(), IsEmpty());
    EXPECT_EQ(rewound.characters(0).favor(), 2);
    EXPECT_THAT(rewound.drama_unlock_options(0).unlock_options(), ElementsAre(1, 2, 3));
    Play(1, R"(,"optId":2)");
    Play(3);
    // 2 - 4: favor may fall below zero.
    EXPECT_EQ(Favor(), -2);

    // A story of the abandoned branch brings back the way that led to it.
    const v1::ChooseStoryResp back = Choose(5);
    // Story 5 had been opened by story 6 but not played. Its line is rebuilt from the first
    // branch, and the favor is again that of the line: 2 + 10, without the 4 lost on the other
    // branch.
    EXPECT_THAT(back.line_story_ids(), ElementsAre(1, 2, 4, 6, 5));
    EXPECT_EQ(back.characters(0).favor(), 12);
}

TEST_F(RulesTest, CompletingAChapterSumsUpItsFavorAndLeadsWhereTheOptionSays) {
    PlayToChapterEnd(1);
    // The second option is open this time, as the favor is 12. The rate is the share of the
    // chapter's stories that were played: 1, 2, 4, 5 and 7 are 5 of 7, so 71 percent, rounded
    // down.
    const auto end = Ask<v1::CompleteChapterResp>("complete_chapter", ChapterEnd(2));
    EXPECT_THAT(std::tuple(end.init_favor(0).favor(), end.changed_favor(0).favor(), end.completed_rate()),
                FieldsAre(2, 10, 71));
    EXPECT_EQ(Ask<v1::GetDataResp>("data").last_play_story_id(), 25);
    // The new chapter has a line of its own, without the stories of the first.
    EXPECT_THAT(Choose(25).line_story_ids(), ElementsAre(25));
}

TEST_F(RulesTest, CountersAreHeldAgainstTheirTargets) {
    PlayToChapterEnd(1);
    Ask<v1::CompleteChapterResp>("complete_chapter", ChapterEnd(1));
    const auto result = [](const v1::PassStoryResp& reply) {
        return std::tuple(reply.reward().combine().value(), reply.reward().combine().evaluate(), reply.next_story_id());
    };
    // Option 1 leads to drama 212 and option 2 to 213, hence `211 + option`. Choosing story 21
    // first takes back what the last try counted.
    const auto combination = [&](int option) {
        Choose(21);
        return result(Ask<v1::PassStoryResp>(
            "pass_story",
            fmt::format(R"({{"storyId":21,"item":[{{"dramaId":211,"optId":{}}},{{"dramaId":{}}},{{"dramaId":214}}]}})",
                        option, 211 + option)));
    };
    // Drama 211 adds 1. With option 2 drama 213 takes 1 off, which leaves 0 against a target of 3;
    // with option 1 drama 212 adds 2 and the target is met. The successful try comes last because
    // the next lines need story 22 open.
    EXPECT_THAT(combination(2), FieldsAre(0, v1::TOO_LOWER, 25));
    EXPECT_THAT(combination(1), FieldsAre(3, v1::REACHED, 22));

    // One hit is below this story's reach of 2, but with no failNextId the line still goes on to
    // 23.
    EXPECT_EQ(Play(22, R"(,"qte":{"qteIds":[2]})").next_story_id(), 23);
    Play(23, R"(,"qte":{"qteIds":[3]})");
    // The run counts hits across stories: one in 22 and one in 23 make 2, below the target of 3.
    EXPECT_THAT(result(Play(24)), FieldsAre(2, v1::TOO_LOWER, 25));
    // Going back to 23 keeps the hit of story 22 and drops the one made in 23, so two new hits
    // bring the count to 3.
    EXPECT_EQ(Choose(23).combine_num(), 1);
    Play(23, R"(,"qte":{"qteIds":[3,4]})");
    EXPECT_THAT(result(Play(24)), FieldsAre(3, v1::REACHED, 26));
}

TEST_F(RulesTest, EachAchievementIsAnnouncedOnceWhenItsTargetIsMet) {
    EXPECT_THAT(Play(1, R"(,"optId":1)").achievement_id(), IsEmpty());
    // Favor of 12 is level 2, which the third achievement asks for.
    EXPECT_THAT(Play(2).achievement_id(), ElementsAre(3));
    EXPECT_THAT(Play(4).achievement_id(), ElementsAre(1));
    // These three answer without announcing anything; the achievements they meet come with the
    // next passed story. The order matters: the 15 roses claimed first pay for the titbit, which
    // costs 12. Their codes are ignored, as a refusal would show in the list expected below.
    CodeOf("get_achievement_reward", R"({"id":1})");
    CodeOf("unlock_titbit", R"({"titbitId":1})");
    CodeOf("open_moment", R"({"characterId":1,"index":1})");
    EXPECT_THAT(Play(1, R"(,"optId":2)").achievement_id(), ElementsAre(5, 6));
    // Story 3 completes the pair 2 and 3 and lifts the chapter from 3 of 7 stories to 4 of 7, past
    // 50 percent. Story 4 is counted there although it was failed.
    EXPECT_THAT(Play(3).achievement_id(), ElementsAre(2, 4));

    const auto list = Ask<v1::ListAchievementResp>("list_achievement");
    EXPECT_EQ(list.achievements(0).status(), v1::Achievement::REACH_RECEIVED);
    EXPECT_THAT(list.achievements(1).reach_date(), MatchesRegex("20[0-9]{2}-[0-9]{2}-[0-9]{2}"));
    // A target that the rules can't read leaves its achievement in the list with an unknown
    // status, and loading the tables still succeeds.
    EXPECT_EQ(list.achievements(6).status(), v1::Achievement::UNKNOWN);
}

TEST_F(RulesTest, RosesAreEarnedOnceAndSpentOnce) {
    using Attempt = std::tuple<const char*, const char*, int>;
    // Runs the attempts in order on the same save, so a second identical claim shows whether the
    // first was recorded.
    const auto expect = [&](std::initializer_list<Attempt> attempts) {
        for (const auto& [call, body, code] : attempts) EXPECT_EQ(CodeOf(call, body), code) << call << ' ' << body;
    };
    // On an untouched save nothing has been earned. The first titbit is held back by its price
    // alone, the second by its condition, and the second moment asks for 4 favor where the player
    // has 2.
    expect({{"get_chapter_reward", R"({"chapterId":1})", v1::CHAPTER_NO_REWARD_GET},
            {"get_chapter_reward", R"({"chapterId":2})", v1::CHAPTER_NOT_UNLOCK},
            {"get_chapter_reward", R"({"chapterId":1,"rewardGear":-1})", v1::INVALID_PARAM},
            {"get_achievement_reward", R"({"id":1})", v1::ACHIEVEMENT_NOT_REACHED},
            {"unlock_titbit", R"({"titbitId":1})", v1::TITBIT_UNLOCK_REQUIRE_COIN},
            {"unlock_titbit", R"({"titbitId":2})", v1::TITBIT_NOT_CAN_UNLOCK},
            {"open_titbit", R"({"titbitId":1})", v1::TITBIT_NOT_UNLOCK},
            {"open_moment", R"({"characterId":1,"index":2})", v1::MEMORY_MOMENT_NOT_UNLOCK},
            {"open_moment", R"({"characterId":1,"index":7})", v1::MEMORY_MOMENT_RECORD_NOT_FOUND}});
    // Portraits go by level, and a new player is at level 1.
    EXPECT_THAT(Ask<v1::ListMemoryResp>("list_memory").memories(0).portraits(), SizeIs(1));

    Play(1, R"(,"optId":1)");
    Play(2);
    Play(4);
    // Back to the start with a favor of 2, so that the claims below rest on what was reached
    // before and not on the present state.
    Choose(1);
    // Without a rewardGear the first gear is meant. Three of seven stories are enough for it but
    // not for the second.
    expect({{"get_chapter_reward", R"({"chapterId":1})", 0},
            {"get_chapter_reward", R"({"chapterId":1})", v1::CHAPTER_NO_REWARD_GET},
            {"get_chapter_reward", R"({"chapterId":1,"rewardGear":1})", v1::CHAPTER_NO_REWARD_GET},
            {"get_achievement_reward", R"({"id":1})", 0},
            {"get_achievement_reward", R"({"id":1})", v1::ACHIEVEMENT_REWARD_RECEIVED},
            {"unlock_titbit", R"({"titbitId":1})", 0},
            {"unlock_titbit", R"({"titbitId":1})", v1::TITBIT_NOT_CAN_UNLOCK},
            {"open_titbit", R"({"titbitId":1})", 0},
            {"open_moment", R"({"characterId":1,"index":2})", 0}});
    // First gear, first achievement, less the titbit: 13 roses, with the refused repeats changing
    // nothing.
    EXPECT_EQ(Ask<v1::GetDataResp>("data").coins(0).num(), 10 + 15 - 12);

    // The rewind has taken the favor back, but not what it had opened.
    const auto titbits = Ask<v1::ListTitbitResp>("list_titbit").titbits();
    EXPECT_THAT(std::pair(titbits[0].status(), titbits[1].status()),
                Pair(v1::Titbit::UNLOCK_OPEN, v1::Titbit::CAN_LOCK));
    const v1::memory memory = Ask<v1::ListMemoryResp>("list_memory").memories(0);
    // Level 2 had opened a second portrait; the others need level 3, which the tables don't have.
    EXPECT_THAT(memory.portraits(), SizeIs(2));
    // The first moment is available but was not opened, the second was opened above.
    EXPECT_THAT(std::pair(memory.moments(0).status(), memory.moments(1).status()),
                Pair(v1::Moment::UNLOCK, v1::Moment::UNLOCK_OPEN));
}

}  // namespace
}  // namespace reelpath
