// Base of a plain manager that is made on first use and lives to the end of the process, through restarts too.
#pragma once

namespace reelpath {

template <class T>
class Singleton {
public:
    // The language makes the creation atomic.
    static T& Instance() {
        static T instance;
        return instance;
    }
};

}  // namespace reelpath
