// One behaviour or look of a scene object. A component is copied, by its copy constructor, along with its object.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/anim/Routine.h"
#include "engine/scene/Ref.h"

namespace reelpath {

class Component;
class RectTransform;
class SceneObject;

// What the engine knows of a concrete component class.
struct ComponentClass {
    template <class T>
    static const ComponentClass& Of() {
        static const ComponentClass kClass{count_++, [](const Component& source) -> std::unique_ptr<Component> {
                                               if constexpr (std::is_copy_constructible_v<T>) {
                                                   return std::make_unique<T>(static_cast<const T&>(source));
                                               }
                                               return nullptr;
                                           }};
        return kClass;
    }

    size_t index;
    std::unique_ptr<Component> (*copy)(const Component&);

    static inline size_t count_ = 0;
};

class Component : public Referable {
public:
    virtual ~Component() = default;

    SceneObject& Object() const { return *object_; }
    RectTransform& Rect() const;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    // Enabled, on an object that is shown.
    bool IsRunning() const { return running_; }

    // Runs the routine up to its first wait. It stops when this component's object is hidden or destroyed, so on a
    // hidden object it does not begin.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++routineEpoch_; }

protected:
    Component() = default;
    Component(const Component& source) : Referable(source), enabled_(source.enabled_) {}

    // Once, when the object is first shown.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Once, before the first Update.
    virtual void Start() {}
    virtual void OnDisable() {}
    // Only for a component that has woken.
    virtual void OnDestroy() {}

private:
    friend class Scene;
    friend class SceneObject;
    friend class Routines;

    // Once a frame while running. A class that leaves it alone is not called again.
    virtual void Update() { updates_ = false; }

    // Makes the life-cycle calls that a change of the object or of `enabled_` asks for.
    void Synchronize();

    SceneObject* object_ = nullptr;
    unsigned routineEpoch_ = 0;
    bool enabled_ = true;
    bool awake_ = false;
    bool started_ = false;
    bool running_ = false;
    bool scheduled_ = false;
    bool updates_ = true;
};

}  // namespace reelpath
