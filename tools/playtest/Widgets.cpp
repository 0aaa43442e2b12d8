/*
 * Finds widgets by names written Form:Path and works out where a pointer can reach them. The form
 * is looked up among the open ones, the topmost first, and the path is followed below it. A
 * widget's point is the centre of its screen box, and is handed out only if visibility, masks, the
 * window's edge and a hit test all let a pointer through.
 */
#include "playtest/Widgets.h"

#include <algorithm>

#include "engine/input/Interactive.h"
#include "engine/system/Window.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Compositor.h"
#include "engine/ui/FormCanvas.h"
#include "engine/ui/Mask.h"

namespace reelpath::Widgets {
namespace {

constexpr std::string_view kAnyDepth = "**/";

// Tries the path from this object and from all below it, parents before children, so matches come
// in tree order.
void CollectMatches(const SceneObject& from, std::string_view path, std::vector<SceneObject*>& matches) {
    if (SceneObject* match = from.TryFind(path)) matches.push_back(match);
    for (const SceneObject* child : from.Children()) CollectMatches(*child, path, matches);
}

bool IsOnScreen(const SceneObject& object, Vec2 pixel) {
    // Starts at the parent, so an object's own mask does not count against it, while every running
    // mask above it must contain the pixel.
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        if (above->GetRunning<Mask>() && !ScreenBox(*above).Contains(pixel)) return false;
    }
    return Box{{0, 0}, Window::Get().Size()}.Contains(pixel);
}

// Why a pointer at that point would miss the object, or nothing when it would reach it.
std::optional<std::string> Obstacle(const SceneObject& object, Vec2 point) {
    // The tests go from the plainest reason to the subtlest, and the first that applies is the one
    // reported.
    if (!IsVisible(object)) return "is hidden";
    if (!IsOnScreen(object, point)) return "is off screen";
    const SceneObject* hit = Compositor::Get().HitTest(point);
    if (!hit) return "does not take the pointer";
    // A caption is no hit target, and stands for the button that it is on.
    const bool reached = hit->IsWithin(object) || (object.IsWithin(*hit) && hit->GetInParents<Interactive>());
    if (!reached) return fmt::format("is covered by {}", hit->Path());
    return std::nullopt;
}

}  // namespace

std::vector<SceneObject*> OpenForms() {
    std::vector<Canvas*> canvases = Canvas::Running();
    // Sorted from back to front, with equal orders left as they were. TryFindForm searches from
    // the end to get the topmost form.
    std::ranges::stable_sort(canvases, {}, &Canvas::SortingOrder);
    std::vector<SceneObject*> forms;
    for (Canvas* canvas : canvases) {
        if (dynamic_cast<FormCanvas*>(canvas) && canvas->GetCamera()) forms.push_back(&canvas->Object());
    }
    return forms;
}

SceneObject* TryFindForm(std::string_view name) {
    const auto forms = OpenForms();
    const auto topmost = std::find_if(forms.rbegin(), forms.rend(), [&](auto* form) { return form->Name() == name; });
    return topmost == forms.rend() ? nullptr : *topmost;
}

SceneObject& FindForm(std::string_view name) {
    if (SceneObject* form = TryFindForm(name)) return *form;
    throw Error("the form {} is not open", name);
}

SceneObject* TryFind(std::string_view widget) {
    const size_t colon = widget.find(':');
    // Bad spelling throws, whereas an absent widget gives null, so a wait on a misspelt name fails
    // at once.
    if (colon == widget.npos) throw Error("\"{}\" is not a widget, which is written Form:Path", widget);
    const SceneObject* form = TryFindForm(widget.substr(0, colon));
    const std::string_view path = widget.substr(colon + 1);
    if (!form) return nullptr;
    if (!path.starts_with(kAnyDepth)) return form->TryFind(path);

    std::vector<SceneObject*> matches;
    CollectMatches(*form, path.substr(kAnyDepth.size()), matches);
    // Visible matches move to the front in their order. A hidden one is still returned if there is
    // no other, so that the caller can report it as hidden.
    std::ranges::stable_partition(matches, [](const SceneObject* match) { return IsVisible(*match); });
    return matches.empty() ? nullptr : matches.front();
}

SceneObject& Find(std::string_view widget) {
    if (SceneObject* found = TryFind(widget)) return *found;
    // Called for its error alone: if the form is not open, that is the better reason to give.
    FindForm(widget.substr(0, widget.find(':')));
    throw Error("there is no {}", widget);
}

bool IsVisible(const SceneObject& object) {
    const auto* group = object.GetRunning<CanvasGroup>();
    // Climbs to the root, so one hidden or fully transparent ancestor is enough to hide the
    // object.
    return object.IsShown() && (!group || group->Alpha() > 0) && (!object.Parent() || IsVisible(*object.Parent()));
}

Box ScreenBox(const SceneObject& object) {
    const Camera* camera = Canvas::CameraOf(object);
    return camera ? camera->ScreenBox(object.Rect()) : Box{};
}

Vec2 PointToReach(std::string_view widget) {
    const SceneObject& object = Find(widget);
    // Only the centre is tried, so a widget covered there counts as out of reach even if its edges
    // are free.
    const Vec2 point = ScreenBox(object).Center();
    if (const auto obstacle = Obstacle(object, point)) throw Error("{} {}", widget, *obstacle);
    return point;
}

std::optional<Vec2> TryPointToReach(const SceneObject& object) {
    const Vec2 point = ScreenBox(object).Center();
    if (Obstacle(object, point)) return std::nullopt;
    return point;
}

}  // namespace reelpath::Widgets
