// The components that layouts may name, each with its attributes, its events and the handlers that it offers.
//
//     types.Add<DialogForm>("DialogForm").Attribute("message", &DialogForm::message).Handler("OnClick", ...);
#pragma once

#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/system/Service.h"
#include "engine/system/Signal.h"
#include "engine/ui/LayoutValue.h"

namespace reelpath {

// What an event hands to its handler, besides the object that raised it.
using EventValue = std::variant<std::monostate, bool, int, float, std::string, Vec2>;
using BoundHandler = std::function<void(const EventValue&)>;

// Turns the text of an event attribute into a call; the second argument is a sample of the event's value.
using HandlerBinder = std::function<BoundHandler(std::string_view, const EventValue&)>;

struct LayoutType {
    struct Handler {
        // Which alternative of EventValue it needs; the first when it needs none.
        size_t valueIndex;
        std::function<void(Component&, SceneObject& source, const EventValue&)> call;
    };

    struct Attribute {
        bool isEvent = false;
        std::function<void(Component&, std::string_view text, const HandlerBinder&)> set;
    };

    std::function<Component&(SceneObject&)> add;
    std::map<std::string, Attribute, std::less<>> attributes;
    std::map<std::string, Handler, std::less<>> handlers;
};

template <class T>
class LayoutTypeBuilder {
public:
    using Self = LayoutTypeBuilder;

    explicit LayoutTypeBuilder(LayoutType& type) : type_(type) {}

    // An attribute that is handed to a setter, or stored in a field. A Ref is written as a path from the object.
    template <class Owner, class Value>
    Self& Attribute(const std::string& name, void (Owner::*setter)(Value)) {
        return Custom(name, [=](T& target, auto text) { (target.*setter)(Read<std::decay_t<Value>>(target, text)); });
    }

    template <class Owner, class Value>
    Self& Attribute(const std::string& name, Value Owner::*field) requires std::is_object_v<Value> {
        return Custom(name, [=](T& target, auto text) { target.*field = Read<Value>(target, text); });
    }

    template <class Owner, class Value>
    Self& Choice(const std::string& name, void (Owner::*setter)(Value), Choices<std::type_identity_t<Value>> choices) {
        return Custom(name, [setter, list = std::vector(choices)](T& target, auto text) {
            (target.*setter)(ParseChoice<Value>(text, list));
        });
    }

    Self& Custom(const std::string& name, std::function<void(T&, std::string_view)> set) {
        type_.attributes[name].set = [set](Component& target, std::string_view text, const HandlerBinder&) {
            set(static_cast<T&>(target), text);
        };
        return *this;
    }

    // An attribute that names the handlers of an event.
    template <class Owner, class... Args>
    Self& Event(const std::string& name, Signal<Args...> Owner::*signal) {
        type_.attributes[name].isEvent = true;
        type_.attributes[name].set = [signal](Component& target, std::string_view text, const HandlerBinder& bind) {
            BoundHandler call = bind(text, typename ValueOf<Args...>::Type());
            (static_cast<T&>(target).*signal).BindFromLayout([call]([[maybe_unused]] Args... args) {
                if constexpr (ValueOf<Args...>::kCarried) {
                    call(EventValue(args...));
                } else {
                    call({});
                }
            });
        };
        return *this;
    }

    // A handler takes nothing, the object that raised the event, the event's value, or a number that the layout
    // writes after its name, as in "OnClickItem(2)".
    template <class Owner, class... Args>
    Self& Handler(const std::string& name, void (Owner::*method)(Args...)) {
        using Value = typename ValueOf<Args...>::Type;
        const auto call = [method](Component& target, [[maybe_unused]] SceneObject& source,
                                   [[maybe_unused]] const EventValue& value) {
            if constexpr (ValueOf<Args...>::kCarried) {
                (static_cast<T&>(target).*method)(std::get<Value>(value));
            } else {
                (static_cast<T&>(target).*method)(static_cast<Args>(source)...);
            }
        };
        type_.handlers[name] = {EventValue(Value()).index(), call};
        return *this;
    }

private:
    template <class... Args>
    struct ValueOf {
        static constexpr bool kCarried = false;
        using Type = std::monostate;
    };

    template <class Arg>
    requires(!std::is_same_v<Arg, SceneObject&>) struct ValueOf<Arg> {
        static constexpr bool kCarried = true;
        using Type = std::decay_t<Arg>;
    };

    template <class Value>
    static Value Read(const Component& owner, std::string_view text) {
        if constexpr (std::is_same_v<Value, Ref<SceneObject>>) {
            return owner.Object().Find(text);
        } else if constexpr (requires { typename Value::Target; }) {
            return owner.Object().Find<typename Value::Target>(text);
        } else {
            return ParseValue<Value>(text);
        }
    }

    LayoutType& type_;
};

class LayoutTypes : public Service<LayoutTypes> {
public:
    // Knows the engine's own components.
    LayoutTypes();

    // A class with a static `Describe(LayoutTypeBuilder<T>&)` lists its attributes and handlers there.
    template <class T>
    LayoutTypeBuilder<T> Add(const std::string& tag) {
        LayoutType& type = types_[tag] = {};
        type.add = [](SceneObject& object) -> Component& { return object.Add<T>(); };
        LayoutTypeBuilder<T> builder(type);
        builder.Attribute("enabled", &Component::SetEnabled);
        if constexpr (requires { T::Describe(builder); }) T::Describe(builder);
        return builder;
    }

    // Lets an attribute stand on any object, which then gets the component that it belongs to.
    void Imply(const std::string& attribute, const std::string& tag) { implied_[attribute] = tag; }

    // Both give null when there is none.
    const LayoutType* Find(std::string_view tag) const;
    const LayoutType* ImpliedBy(std::string_view attribute) const;

private:
    void AddCanvasTypes();
    void AddGraphicTypes();
    void AddControlTypes();
    void AddArrangingTypes();
    void AddVideoTypes();

    std::map<std::string, LayoutType, std::less<>> types_;
    std::map<std::string, std::string, std::less<>> implied_;
};

}  // namespace reelpath
