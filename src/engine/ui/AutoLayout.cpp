/*
 * Collects layout controllers, orders them from the outermost object inward and lets them arrange
 * first x, then y. The three rebuild functions differ in where the controllers come from: one
 * subtree, all running ones, or the subtrees that resized objects affect. The latter two finally
 * discard the resizes recorded meanwhile. PreferredSize stands apart from these passes and only
 * answers what size an object wants.
 */
#include "engine/ui/AutoLayout.h"

#include <algorithm>
#include <unordered_set>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"

namespace reelpath::AutoLayout {
namespace {

void Arrange(const std::vector<LayoutController*>& controllers) {
    std::vector<std::pair<int, LayoutController*>> ordered;
    for (LayoutController* controller : controllers) {
        int depth = 0;
        for (const SceneObject* object = &controller->Object(); object; object = object->Parent()) ++depth;
        // Doubling the depth leaves room for a half step: at depth 3 a controller that sizes
        // itself ranks 5 and another 6, both after depth 2 with 3 and 4.
        ordered.emplace_back(2 * depth - controller->SizesItself(), controller);
    }
    std::ranges::stable_sort(ordered, {}, [](const auto& entry) { return entry.first; });
    for (int axis = 0; axis < 2; ++axis) {
        for (const auto& [rank, controller] : ordered) controller->Arrange(axis);
    }
}

// An inactive child hides its whole subtree, but the starting object's own active state is not
// checked.
void CollectControllers(const SceneObject& object, std::vector<LayoutController*>& found) {
    if (object.Get<LayoutController>()) {
        std::ranges::copy_if(object.GetAll<LayoutController>(), std::back_inserter(found), &Component::IsEnabled);
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i).IsActive()) CollectControllers(object.Child(i), found);
    }
}

}  // namespace

void Rebuild(SceneObject& root) {
    std::vector<LayoutController*> controllers;
    CollectControllers(root, controllers);
    Arrange(controllers);
}

void RebuildScene() {
    // Canvases come first, as the layouts inside them build on their size.
    for (Canvas* canvas : Canvas::Running()) canvas->FitToCamera();
    Arrange(LayoutController::Running());
    Scene::Get().TakeResized();  // those were this layout's own doing
}

void RebuildResized() {
    // A member's size bears on its group, and that group's on the next one out.
    std::unordered_set<const SceneObject*> groups;
    std::vector<LayoutController*> controllers;
    for (const SceneObject* root : Scene::Get().TakeResized()) {
        while (root->Parent() && root->Parent()->GetRunning<LayoutGroup>()) root = root->Parent();
        // Resized members of one group climb to the same root, which is collected for the first of
        // them only. An object without children cannot be the end of a climb, so it skips the set.
        if (root->ChildCount() == 0 || groups.insert(root).second) CollectControllers(*root, controllers);
    }
    Arrange(controllers);
    // Otherwise the next call would start from the sizes just set here.
    Scene::Get().TakeResized();
}

float PreferredSize(const SceneObject& object, int axis) {
    const auto* element = object.Get<LayoutElement>();
    // An explicit preference is returned as it is, without passing through Limited.
    if (element && element->Preferred(axis)) return *element->Preferred(axis);

    const auto* group = object.Get<LayoutGroup>();
    const auto* graphic = object.Get<Graphic>();
    std::optional<float> size;
    // An enabled group takes precedence over a graphic on the same object; a disabled one leaves
    // the graphic to answer.
    if (group && group->IsEnabled()) {
        size = group->PreferredSize(axis);
    } else if (graphic) {
        size = graphic->PreferredSize(axis);
    }
    const float wanted = size.value_or(object.Rect().Size()[axis]);
    return element ? element->Limited(axis, wanted) : wanted;
}

}  // namespace reelpath::AutoLayout
