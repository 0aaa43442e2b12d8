// A node of the scene tree: a name, a rectangle, components, and the children that it owns.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"

namespace reelpath {

class SceneObject : public Referable {
public:
    // An object outside the scene. Its components sleep until some object of the scene adopts it.
    explicit SceneObject(std::string name) : name_(std::move(name)) { rect_.owner_ = this; }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // The names from the top of the tree down to this one.
    std::string Path() const;

    // For error messages: the layout file that this object is the root of.
    void SetSourceFile(std::string file) { sourceFile_ = std::move(file); }

    RectTransform& Rect() { return rect_; }
    const RectTransform& Rect() const { return rect_; }

    // Asks for the layout around this object alone: its size, or the size that it prefers, has changed.
    void MarkResized();

    // 0 to 31; a camera draws the layers of its mask.
    int Layer() const { return layer_; }
    void SetLayer(int layer) { Changes::Repaint(layer_, static_cast<std::uint8_t>(layer & 31)); }

    // The object's own switch. It is shown when it and all its ancestors are active.
    bool IsActive() const { return active_; }
    bool IsShown() const { return shown_; }
    void SetActive(bool active);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

    // A held object stands still, with all below it: their tweens, routines and frame animations wait, and go on from
    // where they were when it is let go. Input and drawing are left alone.
    void SetHeld(bool held) { held_ = held; }
    // This object or one of its ancestors is held.
    bool IsHeld() const { return held_ || (parent_ && parent_->IsHeld()); }

    SceneObject* Parent() const { return parent_; }
    size_t ChildCount() const { return children_.size(); }
    SceneObject& Child(size_t index) const { return *children_.at(index); }
    // A snapshot, so that a loop over it may change the tree.
    std::vector<SceneObject*> Children() const;
    bool IsWithin(const SceneObject& ancestor) const;

    SceneObject& AddChild(std::string name) { return Adopt(std::make_unique<SceneObject>(std::move(name))); }
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    void SetParent(SceneObject& parent);

    // Later siblings are drawn over earlier ones.
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);

    // Copies the present state of this object and all below it. References and layout-bound handlers that point into
    // it point into the copy; listeners added in code are left out.
    std::unique_ptr<SceneObject> Copy() const;
    SceneObject& CopyUnder(SceneObject& parent) const { return parent.Adopt(Copy()); }

    // Takes the object out of the tree and empties every Ref to it. The memory lives to the end of the frame.
    void Destroy();
    void DestroyChildren();

    // A path is child names between "/"; "." is this object and ".." its parent. Hidden objects are found too.
    SceneObject* TryFind(std::string_view path) const;
    // Throws an Error that names the layout file and the path.
    SceneObject& Find(std::string_view path) const;
    template <class T>
    T& Find(std::string_view path) const {
        return Find(path).Require<T>();
    }
    // The first object of that name at any depth.
    SceneObject* FindDescendant(std::string_view name) const;

    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), ComponentClass::Of<T>());
        return added;
    }

    template <class T>
    T* Get() const {
        for (const Attached& attached : components_) {
            if (T* component = attached.As<T>()) return component;
        }
        return nullptr;
    }

    template <class T>
    T& Require() const {
        if (T* component = Get<T>()) return *component;
        ThrowMissingComponent(typeid(T));
    }

    template <class T>
    T& GetOrAdd() {
        T* component = Get<T>();
        return component ? *component : Add<T>();
    }

    // The first one that is running.
    template <class T>
    T* GetRunning() const {
        for (const Attached& attached : components_) {
            if (T* component = attached.As<T>(); component && component->IsRunning()) return component;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        Collect(found, false);
        return found;
    }

    // On this object and all below it, hidden ones too, in tree order.
    template <class T>
    std::vector<T*> GetAllInTree() const {
        std::vector<T*> found;
        Collect(found, true);
        return found;
    }

    // On this object or the nearest ancestor that has one.
    template <class T>
    T* GetInParents() const {
        T* component = Get<T>();
        return component || !parent_ ? component : parent_->GetInParents<T>();
    }

private:
    friend class Scene;

    struct Attached {
        // The draw and layout passes ask this of every component, so the answer is remembered per class.
        template <class T>
        T* As() const {
            enum Answer : char { Unknown, Yes, No };
            static std::vector<Answer> answers;
            if (type->index >= answers.size()) answers.resize(ComponentClass::count_, Unknown);
            Answer& answer = answers[type->index];
            if (answer == Unknown) answer = dynamic_cast<T*>(component.get()) ? Yes : No;
            return answer == Yes ? static_cast<T*>(component.get()) : nullptr;
        }

        std::unique_ptr<Component> component;
        const ComponentClass* type;
    };

    SceneObject(const SceneObject& source);

    template <class T>
    void Collect(std::vector<T*>& found, bool descend) const {
        for (const Attached& attached : components_) {
            if (T* component = attached.As<T>()) found.push_back(component);
        }
        if (!descend) return;
        for (const auto& child : children_) child->Collect(found, true);
    }

    template <class Visitor>
    void VisitTree(Visitor&& visit) const;

    void Attach(std::unique_ptr<Component> component, const ComponentClass& type);
    void Link(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Unlink();
    void RefreshShown();
    void SpreadShown(std::vector<Component*>& affected);
    std::string Describe(std::string_view path) const;
    [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;

    RectTransform rect_;
    std::uint8_t layer_ = 0;
    bool active_ = true;
    bool shown_ = false;
    bool destroyed_ = false;
    bool resized_ = false;
    bool held_ = false;
    SceneObject* parent_ = nullptr;
    std::vector<Attached> components_;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::string name_;
    std::string sourceFile_;
};

}  // namespace reelpath
