// A server that answers the save after the sign-in a byte at a time, or with more than the game can hold, keeps no
// screen waiting or frozen: the call fails, and the player is offered the way on. By real input, against a scripted
// server on loopback.
#include <fmt/ranges.h>

#include "core/procedure/ProcedureLaunch.h"
#include "support/GameTest.h"
#include "support/Sample.h"

namespace reelpath {
namespace {

using namespace std::chrono_literals;

class HostileRepliesTest : public UnstartedGameTest {
protected:
    HostileRepliesTest() {
        UseRealForm("LoginForm");
        options.engine.window.size = kScreenSizes[0];
        options.engine.http.replyTimeout = 2s;
        server.Answer("login", Data(R"({"token":"token","userId":"7"})"));
    }

    void SignInByHand() {
        Start();
        std::any_cast<Ref<ProcedureLaunch>>(Bare("LaunchForm").data)->IsVideoComplete = true;
        game->WaitForm("LoginForm");
        game->Type(kAccountInput, "ann");
        game->Type(kPasswordInput, "pw");
        game->Click(kSignIn);
    }
};

TEST_F(HostileRepliesTest, ASaveThatTricklesOrOverflowsEndsInTheRetryDialog) {
    const std::string save = R"({"code":0,"data":{"storys":[]}})";
    const struct {
        std::string name;
        ServerReply reply;
        std::string logged;
    } cases[] = {
        // Each byte would renew the stall limit, and the whole takes three times the reply limit.
        {"SaveTrickledIn", {.body = save, .trickleEvery = 200ms}, "no whole reply within 2 s"},
        {"SaveOverflowed",
         Data(fmt::format(R"({{"storys":[{}]}})", fmt::join(std::vector<std::string>(100'000, "{}"), ","))),
         R"(the list "storys" has over)"},
        {"SaveHeadOverflowed",
         {.body = save, .headers = {{"X-Long", std::string(200 << 10, 'h')}}},
         "a reply header over 100 KB"},
    };
    for (const auto& [name, reply, logged] : cases) {
        SCOPED_TRACE(name);
        server.AnswerOnce("user/data", reply);
        SignInByHand();
        const auto signedIn = std::chrono::steady_clock::now();
        game->WaitForm("DialogForm", 5s);
        EXPECT_LT(std::chrono::steady_clock::now() - signedIn, 5s);
        EXPECT_EQ(log.Take(logged), 1);
        game->Advance(1s);
        KeepScreenshot(game->Screenshot(), name);

        const size_t asked = server.Requests("user/data").size();
        game->Click("DialogForm:**/ButtonGroup2/ButtonConfirm");
        game->WaitForm("MenuForm");
        EXPECT_EQ(server.Requests("user/data").size(), asked + 1);
        game->Toasts();
    }
}

}  // namespace
}  // namespace reelpath
