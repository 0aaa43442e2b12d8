// What a screen waits for: from a call's sending until its ending has been handled, whatever that ending is.
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "net/AwaitedCalls.h"
#include "net/NetTest.h"

namespace reelpath {
namespace {

using namespace testing;

class AwaitedCallsTest : public NetTest {
protected:
    void WaitFor(const HeldReply& reply) {
        game->WaitUntil([&] { return reply.HasArrived(); }, "the request");
    }
    // The callbacks are empty, so `waiting` has to learn of the call's ending without help from
    // the caller.
    void Unlock() { Client().ReqUnlockChapter({}, {}); }
    // Until the favor's reply has come, while another call is held.
    void AskForTheFavor() {
        bool answered = false;
        Client().GetFavor([&] { answered = true; });
        game->WaitUntil([&] { return answered; }, "the favor");
    }

    AwaitedCalls waiting;
};

TEST_F(AwaitedCallsTest, AnActionWaitsUntilItsCallHasEndedAndIgnoresASecondRunMeanwhile) {
    const struct {
        const char* ending;
        ServerReply reply;
        // The answer to the resend, after an expired token.
        std::optional<ServerReply> resent = {};
    } cases[] = {
        {"a reply", Data("{}")},
        {"a status", {.status = 500}},
        {"a lost connection", ServerReply::Drop()},
        {"a body that is not an envelope", {.body = "<html>"}},
        {"a server's code", Code(103)},
        {"a refused token", {.status = 401}},
        {"an expired token", Code(5), Data("{}")},
    };
    for (const auto& [ending, reply, resent] : cases) {
        SCOPED_TRACE(ending);
        Model().SignIn("secret-token", "7");
        // Both replies are held before anything is sent: the first call takes one and, after an
        // expired token, the resend takes the other.
        const HeldReply first = server.Hold("unlock_chapter");
        const std::optional<HeldReply> second = resent ? std::optional(server.Hold("unlock_chapter")) : std::nullopt;
        const size_t before = server.Requests("unlock_chapter").size();
        EXPECT_TRUE(waiting.Run("unlock", [&] { Unlock(); }));
        WaitFor(first);
        EXPECT_TRUE(waiting.IsWaiting("unlock"));
        // The same key is refused in mid-call, while another key is free. The empty action sends
        // nothing, so "other" must not be left waiting at the end.
        EXPECT_FALSE(waiting.Run("unlock", [&] { Unlock(); }));
        EXPECT_TRUE(waiting.Run("other", [] {}));

        first.Release(reply);
        if (second) {
            // The first reply has been handled by now, but the resend belongs to the same wait and
            // keeps it open.
            WaitFor(*second);
            EXPECT_TRUE(waiting.IsWaiting("unlock"));
            second->Release(*resent);
        }
        Settle();
        EXPECT_FALSE(waiting.IsWaiting("unlock"));
        EXPECT_FALSE(waiting.IsWaiting());
        // Requests add up over the cases. An expired token adds two and the other endings one,
        // which also shows that the refused run sent nothing.
        EXPECT_EQ(server.Requests("unlock_chapter").size(), before + (resent ? 2 : 1));
        // Clears the toasts, log lines and token form that an ending may leave, so they do not
        // carry over into the next case.
        game->Toasts();
        log.TakeAll();
        if (UIExtension::HasUIForm(UIFormId::TokenInvalidForm)) UIExtension::CloseUIForm(UIFormId::TokenInvalidForm);
    }
}

TEST_F(AwaitedCallsTest, AnAwaitedEndpointCountsWhoeverCallsItAndOthersDoNot) {
    // The endpoint's path serves as the key, and the call counts without going through Run.
    waiting.Await({Const::ServerAPI::GetFavor});
    const HeldReply favor = server.Hold("get_favor");
    const HeldReply unlock = server.Hold("unlock_chapter");
    Client().GetFavor({});
    Unlock();
    WaitFor(favor);
    WaitFor(unlock);
    EXPECT_TRUE(waiting.IsWaiting(Const::ServerAPI::GetFavor.path));
    favor.Release();
    game->WaitUntil([&] { return !waiting.IsWaiting(); }, "the favor");
    game->Step(2);
    // The unlock call is still open, so the end of the wait came from the favor alone.
    EXPECT_FALSE(HttpClient::Get().IsIdle());
    unlock.Release();
    Settle();
}

TEST_F(AwaitedCallsTest, AHeldTicketWaitsUntilTheCallsSentUnderItsScopeHaveEnded) {
    AwaitedCalls::Ticket ticket = waiting.Hold("platform");
    EXPECT_TRUE(waiting.IsWaiting("platform"));
    const HeldReply reply = server.Hold("unlock_chapter");
    {
        // Moves the ticket out, so the test keeps no share in it. After the scope ends, the unlock
        // call is what holds "platform" open.
        const AwaitedCalls::Scope scope(std::exchange(ticket, nullptr));
        Unlock();
    }
    // A call sent after the scope belongs to nobody.
    AskForTheFavor();
    EXPECT_TRUE(waiting.IsWaiting("platform"));
    reply.Release();
    Settle();
    EXPECT_FALSE(waiting.IsWaiting());
}

TEST_F(AwaitedCallsTest, AGuardedControlTakesNoPressWhileItsWaitLasts) {
    SceneObject root("Root");
    Button& guarded = root.AddChild("Guarded").Add<Button>();
    Button& disabled = root.AddChild("Disabled").Add<Button>();
    disabled.SetInteractable(false);
    waiting.Guard(guarded, "unlock");
    // This button is already off when it is guarded, and the end of the wait must not switch it
    // on.
    waiting.Guard(disabled, "unlock");

    const HeldReply reply = server.Hold("unlock_chapter");
    waiting.Run("unlock", [&] { Unlock(); });
    WaitFor(reply);
    EXPECT_FALSE(guarded.IsInteractable());
    // A wait under another key begins and ends here, which must not free the button early.
    waiting.Run("other", [&] { AskForTheFavor(); });
    EXPECT_FALSE(guarded.IsInteractable());
    reply.Release();
    Settle();
    EXPECT_TRUE(guarded.IsInteractable());
    EXPECT_FALSE(disabled.IsInteractable());
}

}  // namespace
}  // namespace reelpath
