/*
 * Drives the player model directly, with small data tables and server messages written as JSON,
 * and checks the answers it derives from the two. The fixture loads its tables before a test
 * starts, and helpers wrap a short list into the message that a model method expects. Many
 * expectations join a table row with a reply, so both have to be read to follow a number.
 * PlayAWhile fills the model once, and the two Expect helpers split that state into what goes when
 * the save is cleared and what stays until another user signs in.
 */
#include "core/DataTableExtension.h"
#include "net/Characters.h"
#include "net/ModelTest.h"

namespace reelpath {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Property;

class PlayerModel : public ModelTest {
protected:
    // Favor rows start at 0, 10 and 30, so 29 is level 2 and 30 is level 3. Stories 1 to 3 lie in
    // chapter 1 and 21 in chapter 2. Tests pass ids without a row, such as 99, on purpose, so a
    // new row with such an id would change what they check.
    void SetUp() override {
        StartWith({
            {"Chapter", {R"({"Id":1})", R"({"Id":2})"}},
            {"Story",
             {R"({"Id":1,"chapter":1})", R"({"Id":2,"chapter":1})", R"({"Id":3,"chapter":1})",
              R"({"Id":21,"chapter":2})"}},
            {"Drama", {R"({"Id":1,"unlock2":"1:4","unlock3":"2:1:2"})"}},
            {"Favorability", {R"({"Id":1,"number":0})", R"({"Id":2,"number":10})", R"({"Id":3,"number":30})"}},
            {"Character",
             {R"({"Id":1,"initialLove":5,"portraitunlock1":1,"portraitunlock2":2,"portraitunlock3":3})",
              R"({"Id":2,"initialLove":7})"}},
            {"Titbits",
             {R"({"Id":1,"character":1,"sort":3})", R"({"Id":2,"character":1,"sort":1})",
              R"({"Id":3,"character":1,"sort":2})", R"({"Id":4,"character":2})"}},
            {"Message", {R"({"Id":1,"dramaId":1})", R"({"Id":2,"dramaId":1})", R"({"Id":3,"dramaId":2})"}},
        });
    }

    void SetFavor(int character, int favor) {
        v1::CharacterFavor record;
        record.set_id(character);
        record.set_favor(favor);
        model.UpdateCharacterFavor(record);
    }

    // Takes a JSON array, which fmt sets between doubled braces that come out as single ones. The
    // parsed reply is a temporary that lives until the whole call ends, long enough for the model
    // to read the memories out of it.
    void ReceiveMemories(std::string_view list) {
        model.GetMemoryData(ReadJson<v1::ListMemoryResp>(fmt::format(R"({{"memories":{}}})", list)).memories());
    }

    void OpenOptions(std::string_view list) {
        const std::string reply = fmt::format(R"({{"dramaUnlockOptions":[{{"dramaId":1,"unlockOptions":{}}}]}})", list);
        model.SetUnlockOptIdx(ReadJson<v1::StartStoryResp>(reply).drama_unlock_options());
    }

    // Leaves something to find for every entry that ExpectSave and ExpectTheRest look at. An entry
    // added to either of them needs a step here too, or the check that it is held fails.
    void PlayAWhile() {
        model.SignIn("first", "ann");
        Receive(R"({"lastPlayStoryId":2,"storys":[{"storyId":1,"status":1},{"storyId":2}],"coins":[{"num":9}],
                    "appHistoryMessages":{"6":{"messageId":[1]}}})");
        model.chapterData.emplace().add_chapters()->set_id(1);
        model.InitGraph(1);
        model.UpdateStoryCombination(1, 4);
        model.GetAchievements(ReadJson<v1::ListAchievementResp>(R"({"achievements":[{"id":1,"status":1}]})"));
        ReceiveMemories(R"([{"characterId":1,"moments":[{"index":1,"status":1}]}])");
        model.SetTitbitStatus(1, v1::Titbit::UNLOCK);
        model.SetChapterCurLineNodes(1, {1, 2});
        // The empty list has to come first: a gear is added only to a chapter whose list has been
        // set.
        model.SetChapterRewardGear(1, {});
        model.UpdateChapterRewardGear(1, v1::REWARD_RATE_50);
        OpenOptions("[2]");
    }

    // Compares the whole list with one value, so a single entry that was kept or lost against the
    // rule fails the test, and its position in the output tells which one.
    void ExpectSave(bool isHeld) const {
        EXPECT_THAT((std::vector<bool>{model.userdata.has_value(), model.IsChapterUnlock(1), model.roseNum != 0,
                                       model.IsStoryPassed(1), model.IsStoryUnlock(2),
                                       model.GetStoryReward(1) != nullptr, model.IsAchievementReach(1),
                                       model.IsMomentUnlock(1, 1), model.GetTitbitData(1) != nullptr}),
                    testing::Each(isHeld));
    }

    // These entries outlive ClearClientData and go when a different user signs in.
    void ExpectTheRest(bool isHeld) const {
        EXPECT_THAT((std::vector<bool>{model.cur_story_id != 0, model.graph.has_value(), model.IsNodeInCurLine(1, 2),
                                       !model.GetChapterRewardGear(1).empty(), model.IsOptUnlock(1, 2),
                                       !model.HistoryMsgs.empty()}),
                    testing::Each(isHeld));
    }
};

// The user id decides, not the token: "second" for the same ann replaces the token and keeps
// everything, while bob empties both groups.
TEST_F(PlayerModel, OnlyAnotherUserStartsFromNothing) {
    PlayAWhile();
    model.SignIn("second", "ann");
    EXPECT_EQ(model.token, "second");
    ExpectSave(true);
    ExpectTheRest(true);

    model.SignIn("third", "bob");
    EXPECT_EQ(model.token, "third");
    EXPECT_EQ(model.user_id, "bob");
    ExpectSave(false);
    ExpectTheRest(false);
}

TEST_F(PlayerModel, ClearingTheSaveKeepsTheRest) {
    PlayAWhile();
    model.ClearClientData();
    EXPECT_EQ(model.token, "first");
    EXPECT_EQ(model.user_id, "ann");
    ExpectSave(false);
    ExpectTheRest(true);
}

TEST_F(PlayerModel, LaterSavesAddStoriesAndReplaceTheChats) {
    // Before a save arrives, the first story of a chapter counts as unlocked: 1 for chapter 1 and
    // 21 for chapter 2, but not 2.
    EXPECT_TRUE(model.IsStoryUnlock(1));
    EXPECT_TRUE(model.IsStoryUnlock(21));
    EXPECT_FALSE(model.IsStoryUnlock(2));

    Receive(R"({"storys":[{"storyId":3,"status":2},{"storyId":1},{"storyId":99,"status":1},{"storyId":2,"status":7}],
                "coins":[{"num":4},{"num":6},{"coinType":1,"num":8}],"appHistoryMessages":{"6":{"messageId":[1]}}})");
    // With a save held, its records decide, so 21 closes again because it isn't listed. Story 2 is
    // listed, but status 7 doesn't unlock it, and story 1 without a status is not yet passed.
    EXPECT_FALSE(model.IsStoryUnlock(21));
    EXPECT_FALSE(model.IsStoryUnlock(2));
    EXPECT_FALSE(model.IsFirstStoryPassed());

    // Story 1 comes twice and is listed once, after 3 from the earlier save; 99 has no row and so
    // no chapter to appear under. This save has no coins, so the 6 stays, which was the last entry
    // without a coinType. It has no chats either, and that does empty the history.
    Receive(R"({"storys":[{"storyId":1,"status":1},{"storyId":1,"status":2}]})");
    EXPECT_EQ(model.GetChapterPassedStoryIds(), StoriesByChapter::Lists({{1, {3, 1}}}));
    EXPECT_TRUE(model.IsFirstStoryPassed());
    EXPECT_TRUE(model.IsStoryUnlock(1));
    EXPECT_EQ(model.roseNum, 6);
    EXPECT_THAT(model.HistoryMsgs, IsEmpty());
}

TEST_F(PlayerModel, UpdatesStoryRecordsAndRewards) {
    // Its chapterId 8 differs from the 1 held later, which shows whether an update overwrites that
    // field.
    const auto passed = ReadJson<v1::Story>(R"({"storyId":1,"status":1,"unlockTime":3,"passTime":4,"chapterId":8})");
    model.UpdateStoryNodeData(passed);
    EXPECT_EQ(model.GetStoryNodeData(1), nullptr);

    // An update needs a save to go into. For the held story 1 it takes over the status and both
    // times but leaves chapterId at 1, while story 2 has no record yet and is added as it comes,
    // with its 8.
    Receive(R"({"storys":[{"storyId":1,"chapterId":1}]})");
    model.UpdateStoryNodeData(passed);
    model.UpdateStoryNodeData(ReadJson<v1::Story>(R"({"storyId":2,"chapterId":8})"));
    EXPECT_EQ(WriteJson(*model.GetStoryNodeData(1)),
              R"({"storyId":1,"status":1,"unlockTime":3,"passTime":4,"chapterId":1})");
    EXPECT_EQ(model.GetStoryNodeData(2)->chapter_id(), 8);

    model.SaveStoryReward(1, ReadJson<v1::Reward>(R"({"favor":{"level":2}})"));
    // The combination joins the favor already saved for story 1, and for story 2 it starts a
    // reward of its own.
    model.UpdateStoryCombination(1, 5);
    model.UpdateStoryCombination(2, 6);
    EXPECT_EQ(WriteJson(*model.GetStoryReward(1), JsonStyle::Compact),
              R"({"favor":{"level":2},"combine":{"value":5}})");
    EXPECT_EQ(WriteJson(*model.GetStoryReward(2), JsonStyle::Compact), R"({"combine":{"value":6}})");
}

TEST_F(PlayerModel, KeepsEachChaptersRateAndGears) {
    // The first argument is a story, and the rate goes to that story's chapter: 21 leads to
    // chapter 2. Nothing happens while no chapters are held, or for 99, which has no row.
    model.UpdateChapterCompleteRate(21, 40);
    EXPECT_EQ(model.GetChapterData(2), nullptr);
    model.chapterData = ReadJson<v1::GetUnlockChapterResp>(R"({"chapters":[{"id":1,"rewardGear":[2]},{"id":2}]})");
    model.UpdateChapterCompleteRate(21, 40);
    model.UpdateChapterCompleteRate(99, 70);
    EXPECT_EQ(model.GetChapterData(1)->completed_rate(), 0);
    EXPECT_EQ(model.GetChapterData(2)->completed_rate(), 40);

    // Setting the list twice and adding the same gear twice leave one entry of each kind. Chapter
    // 2 never had its list set, so its gear is not stored.
    for (int again = 0; again < 2; ++again) model.SetChapterRewardGear(1, model.GetChapterData(1)->reward_gear());
    for (const int chapter : {1, 1, 2}) model.UpdateChapterRewardGear(chapter, v1::REWARD_RATE_25);
    EXPECT_THAT(model.GetChapterRewardGear(1), ElementsAre(v1::REWARD_RATE_75, v1::REWARD_RATE_25));
    EXPECT_THAT(model.GetChapterRewardGear(2), IsEmpty());
}

TEST_F(PlayerModel, TheServerDecidesOnlyOnOptionsWithACondition) {
    const auto open = [&](int drama) {
        Ids indexes;
        // Runs from 0 to 6 to go past both ends of the options that are open by default.
        for (int index = 0; index <= 6; ++index) {
            if (model.IsOptUnlock(drama, index)) indexes.push_back(index);
        }
        return indexes;
    };
    // Options 2 and 3 carry a condition in the Drama row and stay closed until the server lists
    // them; 1, 4 and 5 have none.
    EXPECT_EQ(open(1), Ids({1, 4, 5}));
    OpenOptions("[2]");
    // The later list replaces the earlier one, so 2 closes again. Option 6 opens just because it
    // is listed, and a drama without a row opens nothing.
    OpenOptions("[3,6]");
    EXPECT_EQ(open(1), Ids({1, 3, 4, 5, 6}));
    EXPECT_EQ(open(99), Ids());
}

TEST_F(PlayerModel, FavorReachesLevels) {
    Receive("{}");
    // The first element names the pair type that the bare braces after it take. A favor below the
    // lowest row, such as -5, still gives level 1.
    for (const auto& [favor, level] : {std::pair(-5, 1), {0, 1}, {9, 1}, {10, 2}, {29, 2}, {30, 3}, {500, 3}}) {
        SetFavor(1, favor);
        EXPECT_EQ(model.GetCharacterFavorLv(1), level) << favor;
        EXPECT_EQ(model.GetFavorLv(favor), level) << favor;
    }
    // A level above the table falls back to its top row, while level 0 has no row at all.
    EXPECT_EQ(model.GetFavorCfg(9)->Id, 3);
    EXPECT_EQ(model.GetFavorCfg(0), nullptr);
    EXPECT_EQ(model.GetMaxLvFavor(), 30);

    // Fills in only the characters that have no favor: 1 keeps its 500 and 2 gets the 7 of its
    // row.
    model.SetFavorInitValue();
    EXPECT_EQ(model.userdata->characters_size(), 2);
    EXPECT_EQ(model.GetCharacterFavor(1), 500);
    EXPECT_EQ(model.GetCharacterFavor(2), 7);
}

TEST_F(PlayerModel, FavorProgressIsWithinTheLevelAndFullAtTheTop) {
    Receive("{}");
    // Counts from the start of the level to the next one: 29 is 19 into the 20 points between 10
    // and 30. From 30 on there is no next level, so the last span is shown as full.
    for (const auto& [favor, text] :
         {std::pair(5, "5/10"), {10, "0/20"}, {29, "19/20"}, {30, "20/20"}, {99, "20/20"}}) {
        SetFavor(1, favor);
        EXPECT_EQ(FavorProgressText(model, 1), text) << favor;
    }
}

// A sort of 0 or below counts as none. Characters 2 and 5 share sort 3, so their ids settle the
// order.
TEST_F(PlayerModel, CharactersWithoutASortComeLastById) {
    StartWith({{"Character",
                {R"({"Id":1,"sort":0})", R"({"Id":2,"sort":3})", R"({"Id":3,"sort":-1})", R"({"Id":4,"sort":1})",
                 R"({"Id":5,"sort":3})"}}});
    std::vector<int> ids;
    for (const DRCharacter* character : CharactersInDisplayOrder()) ids.push_back(character->Id);
    EXPECT_THAT(ids, ElementsAre(4, 2, 5, 1, 3));
}

TEST_F(PlayerModel, FavorMayReachNoLevel) {
    StartWith({{"Favorability", {R"({"Id":2,"number":10})"}}});
    SetFavor(1, 50);
    model.SetFavorInitValue();
    // Character 1 has neither a save nor a Character row behind it here, and its level is 0
    // although 50 is past the row's 10. GetFavorLv goes by the number alone and gives the lowest
    // row even to 0.
    EXPECT_EQ(model.GetCharacterFavorLv(1), 0);
    EXPECT_EQ(model.GetFavorLv(0), 2);

    StartWith({});
    EXPECT_EQ(model.GetFavorLv(0), 0);
    EXPECT_EQ(model.GetFavorCfg(1), nullptr);
    EXPECT_EQ(model.GetMaxLvFavor(), 0);
}

TEST_F(PlayerModel, CountsReachedAchievementsOverReplies) {
    // Replies are merged by id: 1 stays reached though the second reply leaves it out, and 2 moves
    // on to its received state without being counted twice.
    for (const char* reply : {R"({"achievements":[{"id":1,"status":1},{"id":2,"status":1},{"id":3}]})",
                              R"({"achievements":[{"id":2,"status":2}]})"}) {
        model.GetAchievements(ReadJson<v1::ListAchievementResp>(reply));
    }
    EXPECT_EQ(model.GetReachAchievementNum(), 2);
    EXPECT_EQ(model.GetAchievement(2)->status(), v1::Achievement::REACH_RECEIVED);
    EXPECT_FALSE(model.IsAchievementReach(3));
}

TEST_F(PlayerModel, AListedPortraitIgnoresTheFavorLevel) {
    Receive("{}");
    SetFavor(1, 10);
    // Favor 10 is level 2, enough for portrait 2 but not for 3. Portrait 6 has no level in the row
    // and character 9 has no row, so both stay locked.
    EXPECT_TRUE(model.IsPortraitUnlock(1, 2));
    EXPECT_FALSE(model.IsPortraitUnlock(1, 3));
    EXPECT_FALSE(model.IsPortraitUnlock(1, 6));
    EXPECT_FALSE(model.IsPortraitUnlock(9, 1));

    ReceiveMemories(R"([{"characterId":2,"portraits":[{"index":1}]},{"characterId":1,"portraits":[{"index":2}]},
                        {"characterId":1,"portraits":[{"index":2,"status":1},{"index":3,"status":1}]}])");
    // Portrait 1 isn't listed and still goes by level. For 2 the first listing counts, which has
    // no status, and the later one doesn't replace it. Portrait 3 opens by its listing although
    // level 2 is too low.
    EXPECT_TRUE(model.IsPortraitUnlock(1, 1));
    EXPECT_FALSE(model.IsPortraitUnlock(1, 2));
    EXPECT_TRUE(model.IsPortraitUnlock(1, 3));
}

TEST_F(PlayerModel, OnlyAnUnlockedMomentOpens) {
    ReceiveMemories(R"([{"characterId":2,"moments":[{"index":1,"status":1}]},
                        {"characterId":1,"moments":[{"index":1,"status":1},{"index":2},{"index":3,"status":1}]}])");
    model.SetMomentOpen(1, 1);
    model.SetMomentOpen(1, 2);
    // Unlocked and opened exclude each other, so opening moment 1 ends its unlocked state. Moment
    // 2 was not unlocked and doesn't change.
    EXPECT_TRUE(model.IsMomentOpened(1, 1));
    EXPECT_FALSE(model.IsMomentUnlock(1, 1));
    EXPECT_FALSE(model.IsMomentOpened(1, 2));
    EXPECT_TRUE(model.IsMomentUnlock(1, 3));
    EXPECT_TRUE(model.IsMomentUnlock(2, 1));
}

TEST_F(PlayerModel, LocatesTheTitbitToBuyNext) {
    model.SetTitbitStatus(2, v1::Titbit::UNLOCK);
    model.SetTitbitStatus(1, v1::Titbit::CAN_LOCK);
    // A titbit that can be unlocked comes first, ahead of 3 with its lower sort. Once 1 is open,
    // the one still without a record is next, and with all three unlocked the result goes back to
    // 2.
    EXPECT_EQ(model.GetLocateTitbitsId(1), 1);
    EXPECT_EQ(model.GetCharacterUnlockTitbits(1).size(), 1u);
    model.SetTitbitStatus(1, v1::Titbit::UNLOCK_OPEN);
    EXPECT_EQ(model.GetLocateTitbitsId(1), 3);
    for (const int id : {3, 4, 99}) model.SetTitbitStatus(id, v1::Titbit::UNLOCK);
    EXPECT_EQ(model.GetLocateTitbitsId(1), 2);
    EXPECT_EQ(model.GetLocateTitbitsId(9), 0);

    const auto hasId = [](int id) { return Property(&v1::Titbit::id, id); };
    // The order is that in which the records first arrived, not the sort column, which would put 3
    // before 1. Titbit 4 is unlocked but belongs to character 2, so asking for it under character
    // 1 finds nothing.
    EXPECT_THAT(model.GetCharacterUnlockTitbits(1), ElementsAre(hasId(2), hasId(1), hasId(3)));
    EXPECT_EQ(model.GetCharacterTitbitsState(1, 4), v1::Titbit::UNKNOWN);
}

TEST_F(PlayerModel, MergesTheOpenChatIntoTheHistory) {
    Receive(R"({"appHistoryMessages":{"6":{"messageId":[99,1]}}})");
    for (const int team : {6, 7}) {
        // The dereference needs a row for the id, so 99 can get into the history only through the
        // save above.
        for (const int id : {3, 1, 3}) model.SaveSendMsgIds(team, *FindRow<DRMessage>(id));
    }
    EXPECT_EQ(model.curTeamSendMsgIds[6], Ids({3, 1}));
    // Team 6 already has a history, which stays as it was, without the 3. Team 7 has none and
    // takes over its chat.
    model.GetHistoryMsgs();
    EXPECT_EQ(model.GetHistoryMsgByTeamId(6), Ids({99, 1}));
    EXPECT_EQ(model.GetHistoryMsgByTeamId(7), Ids({3, 1}));

    // Here team 6 does gain the 3, once, while the new team 8 takes its list as it comes, repeats
    // included.
    model.UpdateHistoryMsg({{6, {3, 1, 3}}, {8, {2, 2}}});
    EXPECT_EQ(model.GetHistoryMsgByTeamId(6), Ids({99, 1, 3}));
    EXPECT_EQ(model.GetHistoryMsgByTeamId(6, 2), Ids({1}));
    EXPECT_EQ(model.GetHistoryMsgByTeamId(8), Ids({2, 2}));
}

TEST_F(PlayerModel, TheLastMessageComesFromTheOpenChatFirst) {
    model.UpdateHistoryMsg({{6, {3, 1}}, {7, {3, 1}}});
    // Set directly, since SaveSendMsgIds takes a row and 99 has none. Team 7's chat therefore
    // yields nothing, and the end of its history, 1, is used; team 8 has neither and gives 0.
    model.curTeamSendMsgIds = {{6, {2, 99, 1}}, {7, {99}}};
    EXPECT_EQ(model.GetHistoryMsgLastId(6), 2);
    EXPECT_EQ(model.GetHistoryMsgLastId(7), 1);
    EXPECT_EQ(model.GetHistoryMsgLastId(8), 0);
    model.ClearSendMsgIds();
    EXPECT_EQ(model.GetHistoryMsgLastId(6), 1);
}

}  // namespace
}  // namespace reelpath
