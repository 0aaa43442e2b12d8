/*
 * Drives the components frame by frame from a queue of weak references, in which a destroyed
 * component just reads as null. Objects report size changes into a second queue, which TakeResized
 * empties. Destroyed objects stay in memory until EndFrame, so raw pointers taken earlier in the
 * frame still point at live memory.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/system/Log.h"

namespace reelpath {

Scene::Scene() {
    // The root has no parent to take its state from, and nothing below it could be shown while
    // this is false.
    root_.shown_ = true;
}

void Scene::Clear() {
    Unload();
    root_.DestroyChildren();
}

void Scene::KeepAcrossLoads(SceneObject& object) {
    object.SetParent(root_);
    kept_.emplace_back(object);
}

void Scene::Unload() {
    for (SceneObject* object : root_.Children()) {
        if (std::ranges::find(kept_, object, &Ref<SceneObject>::Get) == kept_.end()) object->Destroy();
    }
}

std::vector<SceneObject*> Scene::TakeResized() {
    std::vector<SceneObject*> objects;
    for (const Ref<SceneObject>& object : resized_) {
        if (object) object->resized_ = false;
        if (object && object->IsShown()) objects.push_back(object.Get());
    }
    resized_.clear();
    return objects;
}

void Scene::Schedule(Component& component) {
    if (component.updates_ && !std::exchange(component.scheduled_, true)) scheduled_.emplace_back(component);
}

void Scene::Update() {
    // By index, because the calls may schedule more components. Those start and update in the next frame.
    const size_t count = scheduled_.size();
    const auto forEachRunning = [&](auto call) {
        for (size_t i = 0; i < count; ++i) {
            Component* component = scheduled_[i].Get();
            if (component && component->running_) Log::Guarded([&] { call(*component); });
        }
    };
    forEachRunning([](Component& component) {
        if (!std::exchange(component.started_, true)) component.Start();
    });
    forEachRunning([](Component& component) {
        // False for a component that began to run after the first pass had gone by it; it starts
        // in the next frame.
        if (component.started_) component.Update();
    });

    std::erase_if(scheduled_, [](const Ref<Component>& component) {
        // Clearing the flag of a dropped component lets Schedule queue it again.
        if (component) component->scheduled_ = component->running_ && component->updates_;
        return !component || !component->scheduled_;
    });
}

}  // namespace reelpath
