/*
 * Plays timed sign-in tries against SignInLimits and checks which are let through and how long the
 * refused ones are told to wait. Begin gives either a Refusal or a Try, and a Try counts as
 * unfinished until it is told Succeeded or Failed, or is destroyed. The time is passed in with
 * every call, so hours of tries run at once without sleeping. The first test reads its cases from
 * a table of steps, and the other two call the limits directly.
 */
#include <gmock/gmock.h>

#include "limits/SignInLimits.h"

namespace reelpath {
namespace {

using Clock = SignInLimits::Clock;

// One try at a second counted from the start of its case. All steps share one address unless they
// name another, so failures of different accounts add up there.
struct Step {
    int atSecond;
    std::string account;
    enum { Wrong, Right, Refused } what;
    // For Refused.
    int retryAfter = 0;
    const char* address = "127.0.0.1";
};

// Gives the Retry-After of a refused try, or 0 for one that was let through and ended as the step says.
int Take(SignInLimits& limits, const Step& step, Clock::time_point now) {
    auto begun = limits.Begin(step.account, step.address, now);
    if (const auto* refusal = std::get_if<SignInLimits::Refusal>(&begun)) return refusal->retryAfterSeconds;
    // A reference into begun, so the try is ended by the call below and destroyed only when this
    // function returns.
    auto& attempt = std::get<SignInLimits::Try>(begun);
    step.what == Step::Right ? attempt.Succeeded(now) : attempt.Failed(now);
    return 0;
}

// Moves each copy on by one second: Repeat(5, wrong(14)) fails at 14, 15, 16, 17 and 18.
std::vector<Step> Repeat(int count, Step step) {
    std::vector<Step> steps;
    for (int i = 0; i < count; ++i, ++step.atSecond) steps.push_back(step);
    return steps;
}

std::vector<Step> Join(std::initializer_list<std::vector<Step>> parts) {
    std::vector<Step> steps;
    for (const auto& part : parts) steps.insert(steps.end(), part.begin(), part.end());
    return steps;
}

TEST(SignInLimits, LockAnAccountOrAnAddressForLongerEachTime) {
    const auto wrong = [](int at, const char* account = "ida") { return Step{at, account, Step::Wrong}; };
    const auto right = [](int at, const char* account = "ida") { return Step{at, account, Step::Right}; };
    const auto refused = [](int at, int retryAfter, const char* account = "ida") {
        return Step{at, account, Step::Refused, retryAfter};
    };
    // One failure each for the names 0 to 19, at seconds 0 to 19. No account comes near five, so
    // only the address can lock.
    std::vector<Step> manyNames;
    for (int i = 0; i < 20; ++i) manyNames.push_back(Step{i, std::to_string(i), Step::Wrong});
    // The fifth failure locks from its own second: failures at 0 to 4 lock for 10 s until 14, so 9
    // s remain at 5 and 1 s at 13. The next five, at 14 to 18, lock for 20 s until 38, and those
    // at 38 to 42 for 40 s until 82, which leaves 39 s at 43. In the last case the twentieth
    // failure, at 19, locks the address until 24; account 20 has no failures of its own, so its
    // refusal comes from the address.
    const struct {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"the sixth waits, the right one too, until the lock ends",
         Join({Repeat(5, wrong(0)), {refused(5, 9), refused(13, 1), right(14)}})},
        {"failures older than a minute do not count", Join({Repeat(4, wrong(0)), Repeat(4, wrong(70)), {right(74)}})},
        {"each further lock lasts twice as long", Join({Repeat(5, wrong(0)),
                                                        Repeat(5, wrong(14)),
                                                        {refused(19, 19), refused(37, 1)},
                                                        Repeat(5, wrong(38)),
                                                        {refused(43, 39)}})},
        {"after an hour without a lock the next is a first one again",
         Join({Repeat(5, wrong(0)), Repeat(5, wrong(4000)), {refused(4005, 9)}})},
        {"the right password clears the count",
         Join({Repeat(4, wrong(0)), {right(4)}, Repeat(4, wrong(5)), {right(9)}})},
        {"other accounts are not locked", Join({Repeat(5, wrong(0)), {right(5, "theo")}})},
        {"twenty names from one address lock it for 5 s, but not for a player that signed in there",
         Join({{right(0, "theo")}, manyNames, {refused(20, 4, "20"), right(20, "theo"), wrong(24, "20")}})},
    };
    for (const auto& [name, steps] : cases) {
        SCOPED_TRACE(name);
        SignInLimits limits;
        const Clock::time_point start = Clock::now();
        for (const Step& step : steps) {
            const int retryAfter = Take(limits, step, start + std::chrono::seconds(step.atSecond));
            EXPECT_EQ(retryAfter, step.what == Step::Refused ? step.retryAfter : 0)
                << step.account << " at " << step.atSecond;
        }
    }
}

TEST(SignInLimits, TriesBeingCheckedCountUntilTheyEnd) {
    SignInLimits limits;
    const Clock::time_point now = Clock::now();
    std::vector<SignInLimits::Try> checking;
    // Keeping the tries in the vector leaves them unfinished. Five of them fill the account's
    // allowance, so the sixth is refused though none has failed yet.
    for (int i = 0; i < 5; ++i) checking.push_back(std::get<SignInLimits::Try>(limits.Begin("ida", "a", now)));
    EXPECT_EQ(std::get<SignInLimits::Refusal>(limits.Begin("ida", "a", now)).retryAfterSeconds, 1);
    // Tries that end without an answer, as when the database fails, count for nothing.
    checking.clear();
    // Had the five counted as failures, the account would be locked now.
    auto again = limits.Begin("ida", "a", now);
    ASSERT_TRUE(std::holds_alternative<SignInLimits::Try>(again));
    std::get<SignInLimits::Try>(again).Succeeded(now);
}

TEST(SignInLimits, TheLongestLockEndsTheDoubling) {
    SignInLimits limits;
    Clock::time_point now = Clock::now();
    int retryAfter = 0;
    // From addresses of their own, which would lock too.
    for (int lock = 0; lock < 12; ++lock) {
        // Five failures per address stay below the twenty that lock one, so the refusal measures
        // the account's lock.
        const std::string address = std::to_string(lock);
        for (int i = 0; i < 5; ++i) std::get<SignInLimits::Try>(limits.Begin("ida", address, now)).Failed(now);
        // Asked at the very time of the fifth failure, so this is the full length of the lock.
        retryAfter = std::get<SignInLimits::Refusal>(limits.Begin("ida", address, now)).retryAfterSeconds;
        // Each round begins just as the last lock ends, well within the hour that would start the
        // doubling over.
        now += std::chrono::seconds(retryAfter);
    }
    // Doubling from 10 s gives 640 s for the seventh lock and would give 1280 s for the eighth, so
    // the last five of the twelve are held at 900 s.
    EXPECT_EQ(retryAfter, 15 * 60);
}

}  // namespace
}  // namespace reelpath
