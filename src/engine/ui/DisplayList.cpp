/*
 * Flattens the scene into layers of items for one camera. A walk from the root hands transform,
 * clip, cuts, alpha and input down from parent to child, and adds an item to the current layer for
 * an object that draws or takes the pointer. The layers are then sorted, and those beneath the
 * topmost opaque one dropped. Painting goes through the result forwards and hit testing backwards,
 * so what is drawn last is hit first.
 */
#include "engine/ui/DisplayList.h"

#include <algorithm>

#include "engine/input/Interactive.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

namespace reelpath {

void DisplayList::Rebuild(Camera& camera) {
    camera_ = &camera;
    screen_ = {{0, 0}, camera.ScreenSize()};
    layerCount_ = 0;
    Visit(Scene::Get().Root(), {.localToClip = camera.WorldToClip(), .box = {}, .clip = screen_, .cuts = {}});

    visible_.clear();
    // Pointers are taken only after the walk, since opening a layer can move the whole vector.
    for (int i = 0; i < layerCount_; ++i) visible_.push_back(&layers_[i]);
    // Stable, so canvases of equal order stay in the order of the scene tree.
    std::ranges::stable_sort(visible_, {}, &Layer::order);
    const auto topOpaque = std::find_if(visible_.rbegin(), visible_.rend(), [](auto* layer) { return layer->opaque; });
    // The base of a reverse iterator is one past its element, hence the minus one: with layers 0,
    // 1 and 2 and layer 1 opaque, only layer 0 goes.
    if (topOpaque != visible_.rend()) visible_.erase(visible_.begin(), topOpaque.base() - 1);
}

int DisplayList::OpenLayer(int order, bool opaque) {
    if (layerCount_ == std::ssize(layers_)) layers_.emplace_back();
    Layer& layer = layers_[layerCount_];
    layer.order = order;
    layer.opaque = opaque;
    layer.items.clear();
    // An index stays valid when more layers are added during the walk; a reference might not.
    return layerCount_++;
}

void DisplayList::Visit(SceneObject& object, const Context& parent) {
    Context context = parent;
    context.localToClip = object.Rect().Compose(parent.localToClip, parent.box);
    context.box = object.Rect().LocalBox(parent.box);
    const bool seen = camera_->Sees(object.Layer());

    if (const auto* group = object.GetRunning<CanvasGroup>()) {
        context.alpha *= group->Alpha();
        context.takesInput &= group->BlocksPointer();
    }
    if (const auto* canvas = object.GetRunning<Canvas>()) {
        const bool isRoot = parent.layer < 0;
        // Another camera's canvas ends the branch here, while a root without a camera is walked
        // for every camera.
        if (isRoot && canvas->GetCamera() && canvas->GetCamera() != camera_) return;
        context.takesInput &= canvas->ReceivesInput();
        if (isRoot || canvas->OverridesSorting()) {
            // A faded canvas, or one this camera does not see, must not count as opaque, or the
            // layers beneath would vanish.
            context.layer = OpenLayer(canvas->SortingOrder(), canvas->IsOpaque() && seen && context.alpha == 1);
            // A canvas with its own order escapes the clip rectangles of masks above it, but still
            // inherits their cuts and the alpha.
            context.clip = screen_;
        }
    }

    const auto* mask = object.GetRunning<Mask>();
    // A mask with an area clips its own object too; one without clips just the children, further
    // down, once the object's own item is in.
    if (mask && mask->Area()) {
        context.clip = context.clip.Intersection(Camera::Project(context.localToClip, screen_.max, *mask->Area()));
        if (context.clip.IsEmpty()) return;
    }
    if (mask) {
        for (const HalfPlane& cut : mask->Cuts()) context.cuts.Add(context.localToClip, cut);
    }

    // The item goes in before the children are visited, so they lie above it. An object the camera
    // does not see adds none, yet its children are still visited.
    if (context.layer >= 0 && seen) {
        auto* graphic = object.GetRunning<Graphic>();
        const bool hitTarget =
            context.takesInput && ((graphic && graphic->IsHitTarget()) || object.GetRunning<Interactive>());
        if (graphic || hitTarget) {
            layers_[context.layer].items.push_back({context.localToClip, context.box, context.clip, context.cuts,
                                                    context.alpha, hitTarget, &object, graphic});
        }
    }

    if (object.ChildCount() == 0) return;
    if (mask && !mask->Area()) {
        context.clip = context.clip.Intersection(Camera::Project(context.localToClip, screen_.max, context.box));
        if (context.clip.IsEmpty()) return;
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        if (SceneObject& child = object.Child(i); child.IsActive()) Visit(child, context);
    }
}

void DisplayList::Paint(Batch& batch) const {
    // Text and outlines may stick out of their rectangle, so only what is well outside the view is left out.
    const Vec2 margin = screen_.max / 4.f;
    for (const Layer* layer : visible_) {
        for (const Item& item : layer->items) {
            if (!item.graphic || item.alpha <= 0) continue;
            const Box bounds = Camera::Project(item.localToClip, screen_.max, item.box);
            // On a screen 1920 wide the margin is 480 pixels to either side. It only decides what
            // to skip; the painter still gets the exact clip.
            if (Box{bounds.min - margin, bounds.max + margin}.Intersection(item.clip).IsEmpty()) continue;
            Painter painter(batch, item.localToClip, item.clip, item.alpha, item.cuts);
            item.graphic->Paint(painter, item.box);
        }
    }
}

Box DisplayList::HitArea(const Item& item) {
    if (!item.graphic) return item.box;
    const Insets& inset = item.graphic->HitInsets();
    // With x from 0 to 100, a left inset of 10 and a right one of -20, the pointer is taken from
    // 10 to 120.
    return {item.box.min + Vec2(inset.left, inset.bottom), item.box.max - Vec2(inset.right, inset.top)};
}

SceneObject* DisplayList::HitTest(Vec2 pixel, const SceneObject* within) const {
    for (auto layer = visible_.rbegin(); layer != visible_.rend(); ++layer) {
        for (auto item = (*layer)->items.rbegin(); item != (*layer)->items.rend(); ++item) {
            if (!item->hitTarget || !item->clip.Contains(pixel)) continue;
            if (within && !item->object->IsWithin(*within)) continue;
            const auto local = Camera::Unproject(item->localToClip, screen_.max, pixel);
            // Cuts are kept in clip space, so the local point is transformed back to be tested
            // against them.
            if (local && HitArea(*item).Contains(*local) && item->cuts.Keeps(item->localToClip * Vec4(*local, 0, 1))) {
                return item->object;
            }
        }
    }
    return nullptr;
}

bool DisplayList::Shows(const SceneObject& object) const {
    for (const Layer* layer : visible_) {
        const auto item = std::ranges::find(layer->items, &object, &Item::object);
        if (item == layer->items.end()) continue;
        return !Camera::Project(item->localToClip, screen_.max, item->box).Intersection(item->clip).IsEmpty();
    }
    return false;
}

}  // namespace reelpath
