// Base of a manager that is a component, found or made on first use and kept across scene loads.
// T has a `kTypeName`, after which its object is named.
#pragma once

#include <mutex>

#include "engine/scene/Scene.h"
#include "engine/system/Log.h"

namespace reelpath {

template <class T>
class MonoSingleton : public Component {
public:
    // Null once the instance has been destroyed, so that nothing is made anew while the program ends.
    static T* Instance() {
        if (quittingScene_) return nullptr;
        const std::scoped_lock lock(locker_);
        if (!instance_) instance_ = FindOrCreate();
        return instance_.Get();
    }

protected:
    void Awake() override { quittingScene_ = nullptr; }
    void OnDestroy() override { quittingScene_ = Scene::Get().Root(); }

private:
    static T& FindOrCreate() {
        Scene& scene = Scene::Get();
        std::vector<T*> found = scene.Root().GetAllInTree<T>();
        std::erase_if(found, [](const T* candidate) { return !candidate->Object().IsShown(); });
        if (found.size() > 1) {
            Log::Error("不应该存在多个单例！");
            return *found.front();
        }
        T& instance = found.empty()
                          ? scene.Root().AddChild(fmt::format("(singleton){}", T::kTypeName)).template Add<T>()
                          : *found.front();
        scene.KeepAcrossLoads(instance.Object());
        return instance;
    }

    static inline Ref<T> instance_;
    static inline std::recursive_mutex locker_;
    // Set while the application is quitting. It empties with its scene, so a later engine starts afresh.
    static inline Ref<SceneObject> quittingScene_;
};

}  // namespace reelpath
