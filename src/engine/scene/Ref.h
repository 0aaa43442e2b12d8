// Weak references to scene objects and components. Parents own their children; everything else holds a Ref.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

#include "engine/system/Error.h"

namespace reelpath {

class Referable {
public:
    Referable& operator=(const Referable&) = delete;

protected:
    Referable() : anchor_(std::make_shared<Anchor>()) { anchor_->target = this; }
    Referable(const Referable& source) : anchor_(source.anchor_->twin) {
        if (!anchor_) anchor_ = std::make_shared<Anchor>();
        anchor_->target = this;
    }
    ~Referable() { Expire(); }

    // Empties every Ref to this.
    void Expire() { anchor_->target = nullptr; }

private:
    template <class>
    friend class Ref;
    friend class SceneObject;

    struct Anchor {
        Referable* target = nullptr;
        // Set only while a tree is being copied: the anchor of this one's copy. A Ref that is copied meanwhile takes
        // the twin, which is how references inside a tree come to point into its copy.
        std::shared_ptr<Anchor> twin;
    };

    std::shared_ptr<Anchor> anchor_;
};

template <class T>
class Ref {
public:
    using Target = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : anchor_(static_cast<const Referable&>(target).anchor_) {}
    Ref(T* target) : Ref(target ? Ref(*target) : Ref()) {}
    Ref(const Ref& other) : anchor_(other.anchor_ && other.anchor_->twin ? other.anchor_->twin : other.anchor_) {}
    Ref(Ref&&) noexcept = default;
    Ref& operator=(const Ref&) = default;
    Ref& operator=(Ref&&) noexcept = default;

    // Null once the target has been destroyed.
    T* Get() const { return anchor_ ? static_cast<T*>(anchor_->target) : nullptr; }
    explicit operator bool() const { return anchor_ && anchor_->target; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

    // Using an empty Ref ends the handler, routine or tween that tried it, with an error in the log.
    T& operator*() const {
        if (!*this) throw Error("an object was used that has been destroyed, or was never set");
        return *Get();
    }
    T* operator->() const { return &**this; }

private:
    std::shared_ptr<Referable::Anchor> anchor_;
};

}  // namespace reelpath
