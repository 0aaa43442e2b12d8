// Clients that connect and then take their time, or never go on, against the honest players' calls.

#include <chrono>

#include "server/ServiceTest.h"
#include "support/SlowClients.h"

namespace reelpath {
namespace {

using Clock = std::chrono::steady_clock;

class SlowClientsTest : public ServiceTest {
protected:
    // Gives the milliseconds that the call took.
    template <typename Call>
    long Timed(Call call) {
        const Clock::time_point start = Clock::now();
        call();
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    }
};

TEST_F(SlowClientsTest, AFloodOfConnectionsThatHoldOnKeepsNoHonestPlayerWaitingAndIsClosedSoon) {
    Register("ida", "marigold");
    const SlowClients flood(server.Port(),
                            {.trickling = 100, .tricklingAfterAReply = 20, .silent = 40, .halfShaken = 40});

    ResponseData signIn;
    ResponseData call;
    const long signInMs = Timed([&] { signIn = SignIn("ida", "marigold"); });
    const long callMs = Timed([&] { call = Post(Const::ServerAPI::GetUserData); });
    std::printf("With %d slow connections open: a sign-in answered in %ld ms, a call in %ld ms\n", flood.Count(),
                signInMs, callMs);
    EXPECT_EQ(signIn.code, 0);
    EXPECT_EQ(call.code, 0);
    // The honest player did not wait for the server to give up on the others.
    EXPECT_EQ(flood.ClosedByServer(), 0);

    // Well within the time that the trickling ones would go on for.
    EXPECT_EQ(flood.WaitForTheServerToCloseThem(std::chrono::seconds(20)), flood.Count());
    EXPECT_EQ(Post(Const::ServerAPI::GetUserData).code, 0);
}

}  // namespace
}  // namespace reelpath
