// A list of listeners. A listener may add and remove listeners, and destroy the signal, while it is being called.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/system/Log.h"

namespace reelpath {

// Removes its listener when it is reset or destroyed. A copy holds nothing, as a copied object has no listeners.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<bool> connected) : connected_(std::move(connected)) {}
    Subscription(const Subscription&) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription other) noexcept {
        connected_.swap(other.connected_);
        return *this;
    }
    ~Subscription() {
        if (const auto connected = connected_.lock()) *connected = false;
    }

    void Reset() { *this = Subscription(); }

private:
    std::weak_ptr<bool> connected_;
};

template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal& source) {
        for (const auto& slot : source.slots_) {
            if (slot->fromLayout) slots_.push_back(std::make_shared<Slot>(*slot));
        }
    }
    Signal& operator=(const Signal&) = delete;
    ~Signal() {
        for (const auto& slot : slots_) slot->connected = false;
    }

    // For a listener that lives at least as long as the signal.
    void Add(Listener listener) { Append(std::move(listener), false); }

    // Replaces the listeners that were added in code.
    void Set(Listener listener) {
        Clear();
        Add(std::move(listener));
    }

    // Removes the listeners that were added in code.
    void Clear() {
        for (const auto& slot : slots_) slot->connected = slot->fromLayout;
    }

    Subscription Subscribe(Listener listener) {
        Append(std::move(listener), false);
        return Subscription(std::shared_ptr<bool>(slots_.back(), &slots_.back()->connected));
    }

    // For the layout loader: the listener survives Clear and is copied with its object.
    void BindFromLayout(Listener listener) { Append(std::move(listener), true); }

    bool IsEmpty() const {
        return std::ranges::none_of(slots_, [](const auto& slot) { return slot->connected; });
    }

    void Emit(Args... args) const {
        for (const auto slots = slots_; const auto& slot : slots) {
            if (slot->connected) Log::Guarded([&] { slot->listener(args...); });
        }
    }

private:
    struct Slot {
        Listener listener;
        bool fromLayout = false;
        bool connected = true;
    };

    void Append(Listener listener, bool fromLayout) {
        std::erase_if(slots_, [](const auto& slot) { return !slot->connected; });
        slots_.push_back(std::make_shared<Slot>(Slot{std::move(listener), fromLayout}));
    }

    std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace reelpath
