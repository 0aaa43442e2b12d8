/*
 * Keeps running timers in one list and retired ones in a pool. Register takes a timer that the
 * pool alone still holds, or makes one, and puts it at the front of the running list. Update
 * advances the timers over a copy of that list. Removal by key, by handle or by a lost owner ends
 * in Retire, which clears the active flag and moves the timer to the pool.
 */
#include "core/Timer.h"

#include <algorithm>

#include "engine/system/Clock.h"

namespace reelpath::GameMain {

TimerEvent& TimerEvent::AddTo(Ref<SceneObject> owner) {
    // Remembers that there was an owner, since a destroyed one leaves the reference as empty as
    // none at all.
    m_hasAutoDestroyOwner = static_cast<bool>(owner);
    m_autoDestroyOwner = std::move(owner);
    return *this;
}

void TimerEvent::Restart() {
    AddTo(nullptr);
    m_currentTimer = 0;
    m_currentRepeat = 0;
}

TimerHandle Timer::Register(float interval, TimerCallBack callBack, TimerOptions options) {
    // A count of 1 means that nobody but the pool holds the timer; of those, the one retired first
    // is taken.
    const auto pooled = std::ranges::find(m_returnTimers, 1, &TimerHandle::use_count);
    const TimerHandle timer = pooled == m_returnTimers.end() ? std::make_shared<TimerEvent>() : *pooled;
    std::erase(m_returnTimers, timer);

    timer->Restart();
    timer->m_key = options.key ? *options.key : std::to_string(++lastNumber_);
    timer->m_interval = interval;
    timer->m_repeatCount = options.repeatCount;
    timer->m_isIgnoreTimeScale = options.isIgnoreTimeScale;
    timer->m_callBack = std::move(callBack);
    timer->m_isActive = true;
    m_timers.insert(m_timers.begin(), timer);
    return timer;
}

std::vector<TimerHandle> Timer::WithKey(std::string_view key) const {
    // A copy, so that callers can retire timers while they walk through it.
    std::vector<TimerHandle> timers = m_timers;
    std::erase_if(timers, [&](const TimerHandle& timer) { return timer->m_key != key; });
    return timers;
}

TimerHandle Timer::GetTimer(std::string_view key) const {
    const auto timers = WithKey(key);
    return timers.empty() ? nullptr : timers.front();
}

void Timer::UnRegister(std::string_view key, bool isCallBack) {
    for (const TimerHandle& timer : WithKey(key)) Retire(timer, isCallBack);
}

void Timer::UnRegister(bool isCallBack) {
    for (const TimerHandle& timer : std::vector(m_timers)) Retire(timer, isCallBack);
    // Those that the calls have registered go too.
    while (!m_timers.empty()) Retire(TimerHandle(m_timers.back()), false);
    m_returnTimers.clear();
}

bool Timer::IsActiveOrComplain(const TimerHandle& timer) {
    if (timer && timer->m_isActive) return true;
    Log::Error("Dont exist timer:{}", timer ? timer->m_key : "");
    return false;
}

void Timer::DestroyTimer(const TimerHandle& timer, bool isCallBack) {
    if (IsActiveOrComplain(timer)) Retire(timer, isCallBack);
}

void Timer::ResetTimer(const TimerHandle& timer) {
    if (IsActiveOrComplain(timer)) timer->Restart();
}

void Timer::ResetTimer(std::string_view key) {
    for (const TimerHandle& timer : WithKey(key)) timer->Restart();
}

void Timer::Retire(const TimerHandle& timer, bool isCallBack) {
    // The flag falls before the call, so a callback that removes its own timer does not run a
    // second time.
    if (!std::exchange(timer->m_isActive, false)) return;
    if (isCallBack && timer->m_callBack) Log::Guarded(timer->m_callBack);
    m_returnTimers.push_back(timer);
    std::erase(m_timers, m_returnTimers.back());
}

void Timer::Update() {
    // A copy, oldest first, since the calls may register and remove timers.
    for (const TimerHandle& timer : std::vector(m_timers.rbegin(), m_timers.rend())) {
        // A timer removed earlier in this pass is still in the copy.
        if (timer->m_isActive) Advance(timer);
    }
}

void Timer::Advance(const TimerHandle& timer) {
    if (timer->m_hasAutoDestroyOwner && !timer->m_autoDestroyOwner) return Retire(timer, false);
    // An owner that is held holds its timers too.
    if (timer->m_hasAutoDestroyOwner && timer->m_autoDestroyOwner->IsHeld()) return;
    const Clock& clock = Clock::Get();
    timer->m_currentTimer += timer->m_isIgnoreTimeScale ? clock.UnscaledDeltaTime() : clock.DeltaTime();
    if (timer->m_currentTimer + Clock::kTolerance < timer->m_interval) return;

    if (timer->m_callBack) Log::Guarded(timer->m_callBack);
    if (timer->m_repeatCount > 0) ++timer->m_currentRepeat;
    // Time beyond the interval is not carried over, so a timer fires at most once in an update.
    timer->m_currentTimer = 0;
    // A count of 0 matches the untouched tally after the first call, 3 matches after the third,
    // and -1 never does.
    if (timer->m_repeatCount == timer->m_currentRepeat) Retire(timer, false);
}

}  // namespace reelpath::GameMain
