/*
 * Keeps three things in step as the tree changes: ownership, the parent pointers of objects and
 * rectangles, and the shown state. Link and Unlink change the first two alone; Adopt, SetActive
 * and Destroy then call RefreshShown, which spreads the new state and lets the affected components
 * synchronize. Copy builds a detached tree that stays hidden until Adopt links it in. Destroy
 * hands the object to the Scene, which holds its memory to the end of the frame.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cstdlib>

#include <cxxabi.h>

#include "engine/scene/Scene.h"
#include "engine/system/Log.h"
#include "engine/system/Parse.h"

namespace reelpath {

// Visits every object and component of the tree, as the Referable that each is.
template <class Visitor>
void SceneObject::VisitTree(Visitor&& visit) const {
    visit(const_cast<SceneObject&>(*this));
    for (const Attached& attached : components_) visit(*attached.component);
    for (const auto& child : children_) child->VisitTree(visit);
}

SceneObject::SceneObject(const SceneObject& source)
    : Referable(source),
      rect_(source.rect_),
      layer_(source.layer_),
      active_(source.active_),
      name_(source.name_),
      sourceFile_(source.sourceFile_) {
    // The copied rectangle still points at the source's owner and parent.
    rect_.owner_ = this;
    rect_.parent_ = nullptr;
    for (const auto& [component, type] : source.components_) {
        // A null copy leaves the component out.
        if (auto copy = type->copy(*component)) Attach(std::move(copy), *type);
    }
    for (const auto& child : source.children_) Link(std::unique_ptr<SceneObject>(new SceneObject(*child)));
}

std::unique_ptr<SceneObject> SceneObject::Copy() const {
    // All twins must exist before the first part is copied, since a Ref may point to a part whose
    // copy has yet to be made.
    VisitTree([](Referable& part) { part.anchor_->twin = std::make_shared<Anchor>(); });
    std::unique_ptr<SceneObject> copy(new SceneObject(*this));
    // With the twins left in place, later copies of a Ref to the original would point into the
    // copy.
    VisitTree([](Referable& part) { part.anchor_->twin.reset(); });
    return copy;
}

std::string SceneObject::Path() const {
    return parent_ && !parent_->name_.empty() ? parent_->Path() + "/" + name_ : name_;
}

void SceneObject::MarkResized() {
    // Showing an object lays the whole scene out, so a hidden one need not ask.
    if (shown_ && !std::exchange(resized_, true)) Scene::Get().resized_.emplace_back(this);
}

void SceneObject::SetActive(bool active) {
    if (Changes::Relayout(active_, active)) RefreshShown();
}

void SceneObject::RefreshShown() {
    // The whole tree knows its new state before the first component hears of it, since that one may change it again.
    std::vector<Component*> affected;
    SpreadShown(affected);
    for (Component* component : affected) component->Synchronize();
}

void SceneObject::SpreadShown(std::vector<Component*>& affected) {
    const bool shown = active_ && parent_ && parent_->shown_;
    // A child's state depends only on its own switch and its parent's state, so where this
    // object's state stays the same, nothing below it changes either.
    if (std::exchange(shown_, shown) == shown) return;
    for (const Attached& attached : components_) {
        if (!shown) attached.component->StopAllRoutines();
        affected.push_back(attached.component.get());
    }
    for (const auto& child : children_) child->SpreadShown(affected);
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.push_back(child.get());
    return children;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void SceneObject::Link(std::unique_ptr<SceneObject> child) {
    child->parent_ = this;
    child->rect_.parent_ = &rect_;
    children_.push_back(std::move(child));
    Changes::MarkLayout();
}

// Needs a parent. The caller gets the ownership, and shown_ keeps its old value until
// RefreshShown.
std::unique_ptr<SceneObject> SceneObject::Unlink() {
    const auto place = parent_->children_.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    parent_->children_.erase(place);
    parent_ = nullptr;
    rect_.parent_ = nullptr;
    Changes::MarkLayout();
    return self;
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    SceneObject& adopted = *child;
    Link(std::move(child));
    adopted.RefreshShown();
    return adopted;
}

void SceneObject::SetParent(SceneObject& parent) {
    // IsWithin counts an object as within itself, so this refuses the object as its own parent
    // too.
    if (parent.IsWithin(*this)) throw Error("{} cannot become its own descendant", Path());
    if (parent_ && parent_ != &parent) parent.Adopt(Unlink());
}

size_t SceneObject::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin();
}

void SceneObject::SetSiblingIndex(size_t index) {
    if (!parent_) return;
    SceneObject& parent = *parent_;
    parent.Link(Unlink());
    auto& siblings = parent.children_;
    // Link has put the object last; the rotation brings it forward. With A, B, C, D and A sent to
    // 2, the list is B, C, D, A after Link, then B, C, A, D. An index past the end leaves it last.
    std::rotate(siblings.begin() + std::min(index, siblings.size() - 1), siblings.end() - 1, siblings.end());
}

void SceneObject::Destroy() {
    if (destroyed_ || !parent_) return;
    // Marked first, so that a Destroy called from the callbacks below returns at once.
    VisitTree([](auto& part) {
        if constexpr (requires { part.destroyed_; }) part.destroyed_ = true;
    });
    Scene::Get().FreeLater(Unlink());
    // With no parent now, a shown tree turns hidden: its routines stop and its components
    // synchronize before their OnDestroy.
    RefreshShown();
    for (Component* component : GetAllInTree<Component>()) {
        if (component->awake_) Log::Guarded([&] { component->OnDestroy(); });
    }
    // Comes last, so that Refs into the tree still work during OnDestroy.
    VisitTree([](Referable& part) { part.Expire(); });
}

void SceneObject::DestroyChildren() {
    for (SceneObject* child : Children()) child->Destroy();
}

SceneObject* SceneObject::TryFind(std::string_view path) const {
    auto* object = const_cast<SceneObject*>(this);
    for (const std::string_view name : Split(path, '/')) {
        if (name == "..") {
            object = object->parent_;
        } else if (name != ".") {
            const auto found = std::ranges::find(object->children_, name, &SceneObject::name_);
            object = found == object->children_.end() ? nullptr : found->get();
        }
        if (!object) break;
    }
    return object;
}

SceneObject& SceneObject::Find(std::string_view path) const {
    if (SceneObject* found = TryFind(path)) return *found;
    throw Error("{} is missing", Describe(path));
}

SceneObject* SceneObject::FindDescendant(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return child.get();
        if (SceneObject* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

void SceneObject::Attach(std::unique_ptr<Component> component, const ComponentClass& type) {
    Component& attached = *component;
    attached.object_ = this;
    components_.push_back({std::move(component), &type});
    Changes::MarkLayout();
    attached.Synchronize();
}

// "file: Form/Panel/path", counted from the root of the layout that the object came from.
std::string SceneObject::Describe(std::string_view path) const {
    const std::string fromHere = path.empty() ? name_ : fmt::format("{}/{}", name_, path);
    if (!sourceFile_.empty()) return fmt::format("{}: {}", sourceFile_, fromHere);
    // Each step up puts its own name in front: "Title" asked of Panel becomes "Panel/Title", then
    // "Form/Panel/Title" at Form, where a source file ends the climb. Without one, it ends below
    // an unnamed parent or at the top.
    return parent_ && !parent_->name_.empty() ? parent_->Describe(fromHere) : fromHere;
}

void SceneObject::ThrowMissingComponent(const std::type_info& type) const {
    // The demangled name comes from malloc, hence std::free. It is null on failure, and then the
    // raw name is used.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    throw Error("{} has no {}", Describe(""), Split(name ? name.get() : type.name(), ':').back());
}

}  // namespace reelpath
