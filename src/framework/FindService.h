// How the framework's components, which all hang below one root object, find each other.
#pragma once

#include "engine/scene/SceneObject.h"

namespace reelpath {

// Null when the scene has none.
template <class T>
T* TryFindService(const Component& asker) {
    const SceneObject* root = &asker.Object();
    while (root->Parent() && root->Parent()->Parent()) root = root->Parent();
    const std::vector<T*> found = root->GetAllInTree<T>();
    return found.empty() ? nullptr : found.front();
}

}  // namespace reelpath
