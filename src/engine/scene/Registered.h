// Base of a component class whose running instances the engine must find each frame without walking the tree.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace reelpath {

template <class T>
class Registered : public Component {
public:
    // In no particular order.
    static const std::vector<T*>& Running() { return running_; }

protected:
    void OnEnable() override {
        index_ = running_.size();
        running_.push_back(static_cast<T*>(this));
    }

    void OnDisable() override {
        running_[index_] = running_.back();
        running_[index_]->index_ = index_;
        running_.pop_back();
    }

private:
    static inline std::vector<T*> running_;
    size_t index_ = 0;
};

}  // namespace reelpath
