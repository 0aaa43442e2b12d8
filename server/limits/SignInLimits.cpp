#include "limits/SignInLimits.h"

#include <algorithm>

namespace reelpath {
namespace {

using namespace std::chrono_literals;
using Clock = SignInLimits::Clock;

// Past so many records a sweep drops the idle ones; past so many known pairs they are forgotten.
constexpr size_t kRecordsBeforeSweep = 1024;
constexpr size_t kMostKnownPairs = 10'000;

int SecondsUntil(Clock::time_point moment, Clock::time_point now) {
    return std::max<int>(1, std::chrono::ceil<std::chrono::seconds>(moment - now).count());
}

}  // namespace

// Five wrong passwords a minute, then 10 s, 20 s, 40 s and so on up to a quarter of an hour.
const SignInLimits::Rule SignInLimits::kAccountRule = {
    .failures = 5, .window = 1min, .firstLock = 10s, .longestLock = 15min, .forgetLocks = 1h};
// Higher, and with short locks: it stops one client from trying many accounts, and is shared by every player there.
const SignInLimits::Rule SignInLimits::kAddressRule = {
    .failures = 20, .window = 1min, .firstLock = 5s, .longestLock = 1min, .forgetLocks = 1h};

SignInLimits::Try::~Try() {
    if (limits_) limits_->End(keys_, std::nullopt, Clock::now());
}

void SignInLimits::Try::Succeeded(Clock::time_point now) {
    if (limits_) std::exchange(limits_, nullptr)->End(keys_, true, now);
}

void SignInLimits::Try::Failed(Clock::time_point now) {
    if (limits_) std::exchange(limits_, nullptr)->End(keys_, false, now);
}

std::variant<SignInLimits::Try, SignInLimits::Refusal> SignInLimits::Begin(const std::string& account,
                                                                           const std::string& address,
                                                                           Clock::time_point now) {
    const std::scoped_lock lock(mutex_);
    Sweep(now);
    Record& byAccount = accounts_[account];
    Record& byAddress = addresses_[address];
    std::optional<Refusal> refusal = Check(byAccount, accountRule_, now);
    if (!known_.contains({address, account})) {
        if (const std::optional<Refusal> other = Check(byAddress, addressRule_, now)) {
            refusal = Refusal{std::max(other->retryAfterSeconds, refusal ? refusal->retryAfterSeconds : 0)};
        }
    }
    if (refusal) return *refusal;
    ++byAccount.pending;
    ++byAddress.pending;
    return Try(this, {account, address});
}

void SignInLimits::Admit(const std::string& account, const std::string& address) {
    const std::scoped_lock lock(mutex_);
    if (known_.size() >= kMostKnownPairs) known_.clear();
    known_.emplace(address, account);
}

std::optional<SignInLimits::Refusal> SignInLimits::Check(Record& record, const Rule& rule, Clock::time_point now) {
    if (now < record.lockedUntil) return Refusal{SecondsUntil(record.lockedUntil, now)};
    std::erase_if(record.failures, [&](Clock::time_point failure) { return failure <= now - rule.window; });
    // Only while other tries are being checked; they end within moments.
    if (std::ssize(record.failures) + record.pending >= rule.failures) return Refusal{1};
    return std::nullopt;
}

void SignInLimits::CountFailure(Record& record, const Rule& rule, Clock::time_point now) {
    record.failures.push_back(now);
    if (std::ssize(record.failures) < rule.failures) return;
    const bool isRepeated = record.locks > 0 && now - record.lastLock < rule.forgetLocks;
    record.locks = isRepeated ? record.locks + 1 : 1;
    Clock::duration lock = rule.firstLock;
    for (int i = 1; i < record.locks && lock < rule.longestLock; ++i) lock *= 2;
    record.lockedUntil = now + std::min(lock, rule.longestLock);
    record.lastLock = now;
    record.failures.clear();
}

void SignInLimits::End(const std::pair<std::string, std::string>& keys, std::optional<bool> succeeded,
                       Clock::time_point now) {
    const std::scoped_lock lock(mutex_);
    Record& byAccount = accounts_[keys.first];
    Record& byAddress = addresses_[keys.second];
    --byAccount.pending;
    --byAddress.pending;
    if (succeeded == true) {
        // Only the owner knows the password. The address's failures stay, or a client could clear them with an
        // account of its own.
        byAccount = Record{.failures = {}, .pending = byAccount.pending};
        if (known_.size() >= kMostKnownPairs) known_.clear();
        known_.emplace(keys.second, keys.first);
    } else if (succeeded == false) {
        CountFailure(byAccount, accountRule_, now);
        CountFailure(byAddress, addressRule_, now);
    }
}

void SignInLimits::Sweep(Clock::time_point now) {
    if (accounts_.size() + addresses_.size() < kRecordsBeforeSweep) return;
    const auto sweep = [now](std::map<std::string, Record>& records, const Rule& rule) {
        std::erase_if(records, [&](const auto& entry) {
            const Record& record = entry.second;
            return record.pending == 0 && now >= record.lockedUntil &&
                   (record.locks == 0 || now - record.lastLock >= rule.forgetLocks) &&
                   std::ranges::all_of(record.failures, [&](auto failure) { return failure <= now - rule.window; });
        });
    };
    sweep(accounts_, accountRule_);
    sweep(addresses_, addressRule_);
}

}  // namespace reelpath
