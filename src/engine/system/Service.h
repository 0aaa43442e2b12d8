// Base of the engine's one-of-a-kind parts. Whoever constructs one owns it; everybody else reaches it with Get().
#pragma once

#include <cassert>

namespace reelpath {

template <class T>
class Service {
public:
    static T& Get() {
        assert(instance_ && "the service does not exist yet, or no longer");
        return *static_cast<T*>(instance_);
    }
    static bool Exists() { return instance_ != nullptr; }

    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

protected:
    Service() {
        assert(!instance_ && "a service exists once");
        instance_ = this;
    }
    ~Service() { instance_ = nullptr; }

private:
    static inline Service* instance_ = nullptr;
};

}  // namespace reelpath
