/*
 * Checks the road from a sign-in to the menu against a scripted server. The start asks for the
 * save data, then for the chapters, and opens MenuForm after both. Replies are scripted or held
 * before SignIn, because the calls follow from it. The other tests let that road fail, end in a
 * quit, or be cut by a restart.
 */
#include "support/GameTest.h"

namespace reelpath {
namespace {

using namespace testing;

class ProcedureMainTest : public UnstartedGameTest {
protected:
    // The tables have to be written before Start, which is why the fixture begins with an
    // unstarted game. Story 11 in chapter 1 is the one that the progress test asks about.
    void SetUp() override {
        WriteTable("Chapter", R"({"Id":1})");
        WriteTable("Story", R"({"Id":11,"chapter":1})");
        Start();
    }

    void Restart() {
        GameManager::ShutDown(ShutdownType::Restart);
        game->WaitForm("LaunchForm");
    }
};

TEST_F(ProcedureMainTest, TheMenuOpensAfterTheSaveAndThenTheChapters) {
    const HeldReply save = server.Hold("user/data");
    const HeldReply chapters = server.Hold("get_unlock_chapter");
    SignIn();
    game->WaitUntil([&] { return save.HasArrived(); }, "the save-data call");
    // With the save reply still held, a single request in all shows that the chapters are not
    // asked for early.
    EXPECT_THAT(server.Requests(), SizeIs(1));
    save.Release();
    game->WaitUntil([&] { return chapters.HasArrived(); }, "the chapters call");
    EXPECT_THAT(game->Forms(), IsEmpty());
    chapters.Release();
    game->WaitForm("MenuForm");
    Settle();
    EXPECT_THAT(server.Requests("list_achievement"), SizeIs(1));
    EXPECT_THAT(server.Requests("list_memory"), SizeIs(1));
}

// The start fails at a different call each time: the save first, then the chapters, then the
// unlocking.
TEST_F(ProcedureMainTest, AFailedStartAsksUntilItWorks) {
    server.AnswerOnce("user/data", {.status = 500});
    server.AnswerOnce("get_unlock_chapter", Code(2));
    server.AnswerOnce("get_unlock_chapter", Code(0));
    // The leading slash tells this call from get_unlock_chapter, where an underscore stands before
    // the same words.
    server.AnswerOnce("/unlock_chapter", Code(0));
    SignIn();

    game->WaitForm("DialogForm");
    game->Advance(std::chrono::seconds(1));
    KeepScreenshot(game->Screenshot(), "SaveUnavailable");
    EXPECT_FALSE(game->IsShown("DialogForm:**/Toggle"));
    game->Click("DialogForm:**/ButtonGroup2/ButtonConfirm");
    game->WaitForm("DialogForm");
    game->Key("Escape");
    game->WaitForm("DialogForm");
    game->Click("DialogForm:**/ButtonGroup2/ButtonConfirm");
    game->WaitForm("MenuForm");
    // One call comes from the sign-in and one from each of the three answers to the dialog, Escape
    // included: 1 + 3 = 4. So each retry begins again at the save data.
    EXPECT_THAT(server.Requests("user/data"), SizeIs(4));
    EXPECT_EQ(log.Take("code:500"), 1);
}

TEST_F(ProcedureMainTest, AFailedStartLetsThePlayerQuit) {
    server.Answer("", ServerReply::Drop());
    SignIn();
    game->WaitForm("DialogForm");
    game->Click("DialogForm:**/ButtonGroup2/ButtonCancel");
    game->WaitUntil([] { return Application::Get().IsQuitting(); }, "the quit");
    log.Take("code:0");
}

TEST_F(ProcedureMainTest, ARefusedTokenLeadsBackToTheSignInAlone) {
    server.Answer("user/data", {.status = 401});
    SignIn();
    Settle();
    EXPECT_THAT(game->Forms(), ElementsAre("TokenInvalidForm"));
    log.Take("code:401");
}

TEST_F(ProcedureMainTest, AReplyThatComesAfterARestartOpensNoMenu) {
    const HeldReply save = server.Hold("user/data");
    SignIn();
    Restart();
    // The reply is let go only once LaunchForm is up again, and Settle then gives it time to do
    // harm.
    save.Release();
    Settle();
    EXPECT_THAT(game->Forms(), ElementsAre("LaunchForm"));
}

// The server reports story 11 as passed just once, to the first sign-in. The second sign-in of
// user 7 must therefore find it in what was kept over the restart, while user 8 must not see it.
TEST_F(ProcedureMainTest, ProgressSurvivesARestartForTheSameUserOnly) {
    server.AnswerOnce("user/data", Data(R"({"storys":[{"storyId":11,"status":1}]})"));
    for (const auto& [user, passed] : {std::pair{"7", true}, {"7", true}, {"8", false}}) {
        SignIn(user);
        game->WaitForm("MenuForm");
        EXPECT_EQ(Model().IsStoryPassed(11), passed);
        Restart();
    }
}

}  // namespace
}  // namespace reelpath
