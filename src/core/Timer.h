// Delayed and repeating calls in frame time. Unlike a routine, a timer runs on when its form closes.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"

namespace reelpath::GameMain {

using TimerCallBack = std::function<void()>;

struct TimerOptions {
    // Several timers may share one. Without, a number of the timer's own.
    std::optional<std::string> key = {};
    // 0 fires once, N above 0 fires N times, and a negative count fires until the timer is removed.
    int repeatCount = 0;
    bool isIgnoreTimeScale = false;
};

class TimerEvent {
public:
    // The timer is then removed, without its call, when the owner is destroyed, and waits while the owner is held.
    // Null unbinds.
    TimerEvent& AddTo(Ref<SceneObject> owner);

    const std::string& Key() const { return m_key; }

private:
    friend class Timer;

    void Restart();

    std::string m_key;
    int m_repeatCount = 0;
    int m_currentRepeat = 0;
    bool m_isIgnoreTimeScale = false;
    TimerCallBack m_callBack;
    float m_interval = 0;
    double m_currentTimer = 0;
    bool m_isActive = false;
    bool m_hasAutoDestroyOwner = false;
    Ref<SceneObject> m_autoDestroyOwner;
};

using TimerHandle = std::shared_ptr<TimerEvent>;

class Timer : public MonoSingleton<Timer> {
public:
    static constexpr std::string_view kTypeName = "GameMain.Timer";

    TimerHandle Register(float interval, TimerCallBack callBack, TimerOptions options = {});
    TimerHandle Register(std::string key, float interval, TimerCallBack callBack) {
        return Register(interval, std::move(callBack), {.key = std::move(key)});
    }

    bool GetIsExistTimer(std::string_view key) const { return GetTimer(key) != nullptr; }
    // The newest with that key; null when there is none.
    TimerHandle GetTimer(std::string_view key) const;

    // With `isCallBack`, each timer is called once before it goes.
    void UnRegister(std::string_view key, bool isCallBack);
    void UnRegister(bool isCallBack);
    void DestroyTimer(const TimerHandle& timer, bool isCallBack);

    // Starts again from zero, and without an owner.
    void ResetTimer(const TimerHandle& timer);
    void ResetTimer(std::string_view key);

private:
    void Update() override;
    void Advance(const TimerHandle& timer);
    void Retire(const TimerHandle& timer, bool isCallBack);
    std::vector<TimerHandle> WithKey(std::string_view key) const;
    static bool IsActiveOrComplain(const TimerHandle& timer);

    // Newest first.
    std::vector<TimerHandle> m_timers;
    // Oldest first. One that a caller still holds is not reused, so an old handle never names a new timer.
    std::vector<TimerHandle> m_returnTimers;
    int lastNumber_ = 0;
};

}  // namespace reelpath::GameMain
