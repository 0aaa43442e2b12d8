// Limits the guessing of passwords: failed tries per account name and per client address, with a lock that grows
// while the failures go on. A try that a lock refuses is not checked at all, so a right password waits too.
//
// Every client of the local server has the same address. So that a flood from it does not lock out the players
// there, the address's limit spares an account that has signed in or registered from that address before.
#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace reelpath {

class SignInLimits {
public:
    using Clock = std::chrono::steady_clock;

    struct Rule {
        // So many failures within the window lock the key.
        int failures;
        Clock::duration window;
        // The first lock; each further one lasts twice as long as the one before, up to the longest.
        Clock::duration firstLock;
        Clock::duration longestLock;
        // After so long without a lock the next one is a first one again.
        Clock::duration forgetLocks;
    };

    // The numbers of the server.
    static const Rule kAccountRule;
    static const Rule kAddressRule;

    // Refused: the seconds until a try may come again.
    struct Refusal {
        int retryAfterSeconds;
    };

    SignInLimits(Rule accountRule = kAccountRule, Rule addressRule = kAddressRule)
        : accountRule_(accountRule), addressRule_(addressRule) {}

    // A try that is being checked counts as a failure until it ends, so that tries in parallel cannot pass the
    // limit. End it with Succeeded or Failed; a try left unended counts for nothing.
    class Try {
    public:
        Try(Try&& other) noexcept : limits_(std::exchange(other.limits_, nullptr)), keys_(std::move(other.keys_)) {}
        ~Try();
        void Succeeded(Clock::time_point now = Clock::now());
        void Failed(Clock::time_point now = Clock::now());

    private:
        friend class SignInLimits;
        Try(SignInLimits* limits, std::pair<std::string, std::string> keys) : limits_(limits), keys_(std::move(keys)) {}

        SignInLimits* limits_;
        // The account name and the address.
        std::pair<std::string, std::string> keys_;
    };

    // Gives the Try, or the Refusal.
    std::variant<Try, Refusal> Begin(const std::string& account, const std::string& address,
                                     Clock::time_point now = Clock::now());
    // A registration, whose maker knows the password.
    void Admit(const std::string& account, const std::string& address);

private:
    struct Record {
        std::vector<Clock::time_point> failures;
        int pending = 0;
        Clock::time_point lockedUntil{};
        Clock::time_point lastLock{};
        int locks = 0;
    };

    // None when the key may be tried.
    static std::optional<Refusal> Check(Record& record, const Rule& rule, Clock::time_point now);
    static void CountFailure(Record& record, const Rule& rule, Clock::time_point now);
    void End(const std::pair<std::string, std::string>& keys, std::optional<bool> succeeded, Clock::time_point now);
    // Drops the records with nothing left to tell, once there are many.
    void Sweep(Clock::time_point now);

    Rule accountRule_;
    Rule addressRule_;
    std::mutex mutex_;
    std::map<std::string, Record> accounts_;
    std::map<std::string, Record> addresses_;
    // Address and account name.
    std::set<std::pair<std::string, std::string>> known_;
};

}  // namespace reelpath
