// What each call's reply does to the model.
#include "net/NetTest.h"

namespace reelpath {
namespace {

using namespace testing;

class RepliesTest : public NetTest {
protected:
    // Gives the tests a held save and one held chapter. Chapters start at story 11 and 21, so 12
    // is the second story of chapter 1. Both scripted answers serve a single call, which leaves
    // later calls to the answers of the test itself.
    void SetUp() override {
        NetTest::SetUp();
        server.AnswerOnce("user/data", Data(R"({"lastPlayStoryId":12,"lastChapterId":1,
            "storys":[{"storyId":11,"status":2},{"storyId":12}],"characters":[{"id":1,"favor":20}],
            "coins":[{"num":3},{"num":50},{"coinType":1,"num":9}],"appHistoryMessages":{"6":{"messageId":[1,2]}}})"));
        server.AnswerOnce("get_unlock_chapter",
                          Data(R"({"chapters":[{"id":1,"completedRate":25,"lineStoryIds":[11]}]})"));
        // Note makes a callback that writes its name and then its arguments after colons, as in
        // "done:100:true ", and TakeCalls hands over what was written.
        Client().GetUserData(Note("save"));
        Client().GetUnlockChapter({}, Note("chapters"));
        // Looks for both names without an order, since the two requests are under way together.
        ASSERT_THAT(TakeCalls(), AllOf(HasSubstr("save"), HasSubstr("chapters")));
    }

    // One answer serves whichever calls a test makes. Several calls can share one JSON object,
    // from which they pick their own fields.
    void Answer(std::string_view data) { server.Answer("", Data(data)); }
};

TEST_F(RepliesTest, TheSaveFillsTheModelAndALaterOneForgetsNoStory) {
    EXPECT_EQ(Model().cur_story_id, 12);
    // Roses are the last coins entry without a coinType, 50 rather than 3 or 9.
    EXPECT_THAT(Model().GetHistoryMsgByTeamId(6), ElementsAre(1, 2));
    // The scripted save is used up, and this reply brings no stories or coins, so those stay. The
    // characters are replaced all the same, and the favor of 20 is gone.
    Client().GetUserData({});
    Settle();
    EXPECT_TRUE(Model().IsStoryPassed(11) && Model().IsStoryUnlock(12));
    EXPECT_EQ(Model().roseNum, 50);
    EXPECT_EQ(Model().GetCharacterFavor(1), 0);
}

TEST_F(RepliesTest, LaterChapterListsUpdateOnlyTheChaptersThatAreHeld) {
    Answer(R"({"chapters":[{"id":1,"completedRate":50,"rewardGear":[1],"lineStoryIds":[11,12]},{"id":2}]})");
    Client().GetUnlockChapter({}, {});
    Settle();
    // Chapter 1 is held and takes over the rate, gears and line. Chapter 2 is not added to the
    // held chapters, yet its first story does become available.
    EXPECT_EQ(Model().GetChapterData(1)->completed_rate(), 50);
    EXPECT_THAT(Model().GetChapterRewardGear(1), ElementsAre(v1::REWARD_RATE_50));
    EXPECT_THAT(Model().GetChapterCurLineNodes(1), ElementsAre(11, 12));
    EXPECT_FALSE(Model().IsChapterUnlock(2));
    EXPECT_TRUE(Model().IsStoryUnlock(21));
}

TEST_F(RepliesTest, NoChapterListUnlocksTheFirstChapterOnlyWhenNoneIsHeld) {
    // A success without data. With a chapter held, the callback simply runs. The slash in the path
    // below matters, since the list call's own name also ends in unlock_chapter.
    server.Answer("get_unlock_chapter", Code(0));
    Client().GetUnlockChapter({}, Note("held"));
    EXPECT_EQ(TakeCalls(), "held ");
    EXPECT_THAT(server.Requests("/unlock_chapter"), IsEmpty());

    // With no chapters held, the client unlocks the first one itself and calls back only after
    // that, so the callback already finds chapter 1 open.
    Model().chapterData.reset();
    Client().GetUnlockChapter({}, [&] { Note("unlocked")(Model().IsChapterUnlock(1)); });
    EXPECT_EQ(TakeCalls(), "unlocked:true ");
}

TEST_F(RepliesTest, UnlockingAChapterMovesToItsStartAndKeepsAHeldEntry) {
    Answer(R"({"unlockTime":77})");
    // Chapter 2 is new and adds an entry. Chapter 1 is held, and its rate of 25 shows that the
    // entry was not replaced. Ending on 1 leaves the current story at 11, so the failed unlock of
    // 2 further down would be seen if it moved to 21.
    for (const int chapter : {2, 1}) {
        Client().ReqUnlockChapter(Make<v1::UnlockChapterReq>(fmt::format(R"({{"chapterId":{}}})", chapter)),
                                  Note("at"));
        EXPECT_EQ(TakeCalls(), "at:77 ");
        EXPECT_EQ(Model().cur_story_id, chapter * 10 + 1);
    }
    EXPECT_EQ(Model().chapterData->chapters_size(), 2);
    EXPECT_EQ(Model().GetChapterData(1)->completed_rate(), 25);

    // A word where a number belongs makes the reply unreadable. The failure callback gets 200
    // because the request itself went through, and the model stays as it was.
    Answer(R"({"unlockTime":"soon"})");
    Client().ReqUnlockChapter(Make<v1::UnlockChapterReq>(R"({"chapterId":2})"), Note("at"), Note("failed"));
    EXPECT_EQ(TakeCalls(), "failed:200 ");
    EXPECT_EQ(Model().cur_story_id, 11);
    log.Take("cannot be read");
}

TEST_F(RepliesTest, AChapterRewardIsTheTablesAndTheRosesAreTheServers) {
    Answer(R"({"roseNum":99})");
    // The reply names no reward, so the 30 comes from the table row for gear 2. Gear 7 and the
    // empty request find no row and give 0, but the rose count is taken from the reply each time.
    for (const char* request : {R"({"chapterId":1,"rewardGear":2})", R"({"chapterId":1,"rewardGear":7})", "{}"}) {
        Client().ReqGetChapterReward(Make<v1::GetChapterRewardReq>(request), Note("got"));
        Settle();
    }
    EXPECT_EQ(TakeCalls(), "got:30 got:0 got:0 ");
    EXPECT_EQ(Model().roseNum, 99);
}

TEST_F(RepliesTest, FavorComesFromTheReplyAndElseFromTheTable) {
    // Character 2 is left out of the reply and gets the 8 of its table row. The 21 replaces the 20
    // from the save.
    Answer(R"({"characters":[{"id":1,"favor":21},{"id":9,"favor":4}]})");
    Client().GetFavor(Note("favor"));
    EXPECT_EQ(TakeCalls(), "favor ");
    EXPECT_THAT((std::array{Model().GetCharacterFavor(1), Model().GetCharacterFavor(2), Model().GetCharacterFavor(9)}),
                ElementsAre(21, 8, 4));
}

TEST_F(RepliesTest, StartingAndChoosingAStory) {
    Answer(R"({"combineNum":3,"characters":[{"id":1,"favor":7}],"lineStoryIds":[21],
        "dramaUnlockOptions":[{"dramaId":34,"unlockOptions":[2]}]})");
    Client().ReqStartStory(Make<v1::StartStoryReq>(R"({"storyId":21})"), Note("started"));
    EXPECT_EQ(TakeCalls(), "started:3 ");
    EXPECT_TRUE(Model().IsStoryUnlock(21) && Model().IsStoryInProgress(21) && Model().IsOptUnlock(34, 2));
    EXPECT_EQ(Model().GetCharacterFavor(1), 7);
    // Starting a story ignores the reply's lineStoryIds, while choosing one below stores them.
    EXPECT_THAT(Model().GetChapterCurLineNodes(2), IsEmpty());

    // Here the option list for drama 34 is empty, which closes option 2 again, and the favor goes
    // down from 7 to 6, so replies replace values and don't keep the higher one.
    Answer(R"({"combineNum":4,"characters":[{"id":1,"favor":6}],"lineStoryIds":[11,12],
        "dramaUnlockOptions":[{"dramaId":34}]})");
    Client().ReqChooseStory(Make<v1::ChooseStoryReq>(R"({"storyId":12})"), Note("chosen"));
    EXPECT_EQ(TakeCalls(), "chosen:4 ");
    EXPECT_TRUE(Model().IsStoryInProgress(12) && !Model().IsOptUnlock(34, 2));
    // The combination number becomes part of the story's reward. The chats that the save brought
    // for team 6 are gone by now.
    EXPECT_EQ(Model().GetStoryReward(12)->combine().value(), 4);
    EXPECT_EQ(Model().GetCharacterFavor(1), 6);
    EXPECT_THAT(Model().GetChapterCurLineNodes(1), ElementsAre(11, 12));
    EXPECT_THAT(Model().GetHistoryMsgByTeamId(6), IsEmpty());
}

TEST_F(RepliesTest, PassingAStoryGoesByItsStatusAndAppliesItsFavor) {
    const auto request = Make<v1::PassStoryReq>(R"({"storyId":12})");
    // The story has no status, so it isn't passed and gets no reward, although the call succeeds
    // and names the next story. The unlock time and the chapter's rate are taken over even so.
    Answer(R"({"nextStoryId":21,"story":{"storyId":12,"unlockTime":5},"completedRate":60})");
    Client().ReqPassStory(request, Note("next"));
    EXPECT_EQ(TakeCalls(), "next:21 ");
    EXPECT_FALSE(Model().IsStoryPassed(12) || Model().GetStoryReward(12));
    EXPECT_EQ(Model().GetStoryNodeData(12)->unlock_time(), 5);
    EXPECT_EQ(Model().GetChapterData(1)->completed_rate(), 60);

    // Now the status marks the story as passed, and the reward is kept and its favor applied. As
    // the favor also reaches level 3 for the first time, an album unlock is reported.
    server.Answer("pass_story", Data(R"({"story":{"storyId":12,"status":2},"lineStoryIds":[11,12],
        "reward":{"favor":{"characterId":1,"favorNum":40,"level":3,"isFirstUp":true}}})"));
    Client().ReqPassStory(request, {});
    EXPECT_THAT(Reports(), ElementsAre(R"(album_unlock {"character_id":1,"character":"Confirm","album_id":2})"));
    EXPECT_TRUE(Model().IsStoryPassed(12) && Model().GetStoryReward(12));
    EXPECT_EQ(Model().GetCharacterFavor(1), 40);
    EXPECT_THAT(Model().GetChapterCurLineNodes(1), ElementsAre(11, 12));
}

TEST_F(RepliesTest, CompletingAChapterPassesTheReplysStoryAndLeavesFavorAlone) {
    // Again no status, but completing a chapter passes the story regardless. The reward is kept
    // with the story, while the character's favor stays at the 20 of the save and doesn't go to
    // 40.
    Answer(R"({"story":{"storyId":12},"completedRate":100,"lineStoryIds":[11,12],
        "reward":{"favor":{"characterId":1,"favorNum":40}}})");
    Client().ReqCompleteChapter(
        {}, [&](const auto& reply) { Note("done")(reply.completed_rate(), Model().IsStoryPassed(12)); });
    EXPECT_EQ(TakeCalls(), "done:100:true ");
    EXPECT_TRUE(Model().GetStoryReward(12));
    EXPECT_EQ(Model().GetCharacterFavor(1), 20);
    EXPECT_THAT(Model().GetChapterCurLineNodes(1), ElementsAre(11, 12));
}

TEST_F(RepliesTest, TheCollectionFollowsItsReplies) {
    Answer(R"({"achievements":[{"id":1,"status":1}],"titbits":[{"id":4,"status":1}],
        "memories":[{"characterId":1,"moments":[{"index":2,"status":1}]}]})");
    Client().GetAchievementList();
    Client().GetMomentListData();
    Client().GetTitbitListData({});
    Settle();
    EXPECT_TRUE(Model().IsAchievementReach(1) && Model().IsMomentUnlock(1, 2));
    EXPECT_EQ(Model().GetCharacterTitbitsState(1, 4), v1::Titbit::CAN_LOCK);

    // Neither reply names a moment or a titbit: the new state goes to the ids in the request, and
    // just the coins come from the server. The moment can open because the list above had it
    // unlocked.
    Answer(R"({"coins":[{"num":80}]})");
    Client().ReqAchievementReward({}, {});
    Client().ReqOpenMoment(Make<v1::OpenMomentReq>(R"({"characterId":1,"index":2})"), {});
    Settle();
    EXPECT_EQ(Model().roseNum, 80);
    EXPECT_TRUE(Model().IsMomentOpened(1, 2));

    Answer(R"({"coins":[{"num":10}]})");
    Client().ReqUnlockTitbits(Make<v1::UnlockTitbitReq>(R"({"titbitId":4})"), {});
    Settle();
    EXPECT_EQ(Model().roseNum, 10);
    EXPECT_EQ(Model().GetCharacterTitbitsState(1, 4), v1::Titbit::UNLOCK);
    // Opening follows unlocking, and titbit 4 goes from CAN_LOCK through UNLOCK to UNLOCK_OPEN.
    Client().ReqOpenTitbit(Make<v1::OpenTitbitReq>(R"({"titbitId":4})"), {});
    Settle();
    EXPECT_EQ(Model().GetCharacterTitbitsState(1, 4), v1::Titbit::UNLOCK_OPEN);
}

TEST_F(RepliesTest, ASuccessWithoutDataChangesNothing) {
    server.Answer("", Code(0));
    WebReqMgr& client = Client();
    // Both callbacks accept any arguments, so the same two fit calls whose callbacks have
    // different signatures.
    const auto ok = [&](const auto&...) { calls += "ok"; };
    const auto failed = [&](const auto&...) { calls += "failed"; };
    // Starting, choosing, passing and completing need the data of their reply, so a bare success
    // counts as a failure for them. Calls that can do without data still report success.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { client.GetUserData(ok); }, "ok"},
        {[&] { client.ReqGetChapterReward({}, ok); }, "ok"},
        {[&] { client.GetFavor(ok); }, "ok"},
        {[&] { client.GetAchievementList(ok); }, "ok"},
        {[&] { client.ReqUnlockTitbits(Make<v1::UnlockTitbitReq>(R"({"titbitId":4})"), ok); }, "ok"},
        {[&] { client.ReqChangePsd({}, ok); }, "ok"},
        {[&] { client.ReqUnlockChapter({}, ok, failed); }, ""},
        {[&] { client.ClearFile(ok); }, ""},
        {[&] { client.ReqStartStory({}, ok, failed); }, "failed"},
        {[&] { client.ReqChooseStory({}, ok, failed); }, "failed"},
        {[&] { client.ReqPassStory({}, ok, failed); }, "failed"},
        {[&] { client.ReqCompleteChapter({}, ok, failed); }, "failed"},
    };
    for (const auto& [call, outcome] : cases) {
        call();
        EXPECT_EQ(TakeCalls(), outcome) << server.Requests().back().path;
        // The log has an unreadable reply exactly where the failure callback ran. The path in the
        // line above names the call when a case goes wrong.
        EXPECT_EQ(log.Take("cannot be read"), outcome == "failed");
    }
    EXPECT_EQ(Model().roseNum, 50);
    EXPECT_EQ(Model().cur_story_id, 12);
    // The unlock call reported success, but without data not even the requested titbit gets a
    // record.
    EXPECT_FALSE(Model().GetTitbitData(4));
}

TEST_F(RepliesTest, ClearingTheSaveEmptiesTheModelBeforeItCallsBack) {
    // The callback writes what it finds in the model, 0 roses and story 11 no longer passed, so
    // code that runs there never sees the old save.
    Client().ClearFile([&] { Note("cleared")(Model().roseNum, Model().IsStoryPassed(11)); });
    EXPECT_EQ(TakeCalls(), "cleared:0:false ");
}

}  // namespace
}  // namespace reelpath
