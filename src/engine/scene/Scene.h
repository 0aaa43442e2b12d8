// The tree of everything that is in the game now. It gives the components their per-frame calls.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/system/Service.h"

namespace reelpath {

class Scene : public Service<Scene> {
public:
    Scene();
    ~Scene() { Clear(); }

    SceneObject& Root() { return root_; }

    // The first object of that name, hidden or not; null when there is none.
    SceneObject* Find(std::string_view name) const { return root_.FindDescendant(name); }

    // Moves the object to the top of the tree, where Unload leaves it alone.
    void KeepAcrossLoads(SceneObject& object);

    // Destroys every object but the kept ones.
    void Unload();
    // Destroys those too.
    void Clear();

    void Update();

    // The shown objects that have called MarkResized since the last asking.
    std::vector<SceneObject*> TakeResized();

    // Frees the objects destroyed during the frame.
    void EndFrame() { destroyed_.clear(); }

private:
    friend class Component;
    friend class SceneObject;

    void Schedule(Component& component);
    void FreeLater(std::unique_ptr<SceneObject> object) { destroyed_.push_back(std::move(object)); }

    SceneObject root_{""};
    std::vector<Ref<SceneObject>> kept_;
    std::vector<Ref<SceneObject>> resized_;
    std::vector<Ref<Component>> scheduled_;
    std::vector<std::unique_ptr<SceneObject>> destroyed_;
};

}  // namespace reelpath
