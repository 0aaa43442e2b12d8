/*
 * Checks what lies between a request to quit and the quit itself. A signed-in player's quit is
 * held back for the report to the server, for about three seconds at most, and a sign-out is sent
 * as well. Without a sign-in or without the server client there is nothing to wait for.
 */
#include "engine/system/Background.h"
#include "engine/system/Clock.h"
#include "net/WebReqMgr.h"
#include "support/GameTest.h"

namespace reelpath {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using QuitHandlerTest = GameTest;

// A plain function, so that it can be handed to WaitUntil as the condition.
bool IsQuitting() {
    return Application::Get().IsQuitting();
}

TEST_F(QuitHandlerTest, WithoutASignInTheQuitGoesAheadAtOnce) {
    Application::Get().RequestQuit();
    EXPECT_TRUE(IsQuitting());
    EXPECT_EQ(log.Take("OnApplicationQuit"), 1);
}

TEST_F(QuitHandlerTest, ASignedInQuitWaitsForTheReportAndSignsOutOnce) {
    Model().SignIn("token", "7");
    const HeldReply first = server.Hold("report/manage");
    const HeldReply second = server.Hold("report/manage");
    Application::Get().RequestQuit();
    Application::Get().RequestQuit();
    game->WaitUntil([&] { return second.HasArrived(); }, "both reports");
    EXPECT_FALSE(IsQuitting());

    first.Release();
    // This reply carries code 2 rather than a success, and the quit goes ahead all the same.
    second.Release(Code(2));
    // The sign-out may still be on its way when the quit is granted, so the loop below delivers
    // replies until the client is idle, and only then are the requests counted.
    game->WaitUntil(IsQuitting, "the quit");
    while (!HttpClient::Get().IsIdle()) Background::Get().Deliver();
    EXPECT_THAT(server.Requests("report/manage").at(0).body, HasSubstr("app_exit"));
    EXPECT_THAT(server.Requests("loginout"), SizeIs(1));
}

TEST_F(QuitHandlerTest, WithTheServerClientGoneASignedInQuitGoesAheadAtOnce) {
    Model().SignIn("token", "7");
    // As once the program has begun to end.
    WebReqMgr::Instance()->Object().Destroy();
    Application::Get().RequestQuit();
    EXPECT_TRUE(IsQuitting());
    game->Step(2);
    EXPECT_THAT(server.Requests("report/manage"), IsEmpty());
}

TEST_F(QuitHandlerTest, ASilentServerHoldsEvenAPausedGameForThreeSecondsOnly) {
    Model().SignIn("token", "7");
    server.Hold("report/manage");
    // With game time stopped, the limit can run out only if it is measured in unscaled time.
    Clock::Get().SetTimeScale(0);
    Application::Get().RequestQuit();
    game->Advance(2.9s);
    EXPECT_FALSE(IsQuitting());
    // Not yet at 2.9 s and done within 0.2 s more: the limit lies between 2.9 and 3.1 s.
    game->WaitUntil(IsQuitting, "the quit", 0.2s);

    // The program ends in that very frame, and the sign-out still gets out.
    game.reset();
    program.reset();
    EXPECT_THAT(server.Requests("loginout"), SizeIs(1));
}

}  // namespace
}  // namespace reelpath
