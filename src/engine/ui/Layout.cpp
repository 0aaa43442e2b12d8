/*
 * Turns an XML layout into a tree of objects with their components. Templates are expanded first;
 * then Builder walks the elements once, creating objects and components and noting the attributes
 * to set. Three passes over the finished tree follow: values, geometry, events. An error gains the
 * attribute, the object's path and the file name as it passes up through the callers.
 */
#include "engine/ui/Layout.h"

#include <deque>

#include "engine/system/Parse.h"
#include "engine/system/Resources.h"
#include "engine/ui/LayoutGeometry.h"
#include "engine/ui/LayoutTemplates.h"
#include "engine/ui/LayoutTypes.h"

namespace reelpath::Layout {
namespace {

// A component together with the type that made it, which knows its attributes and handlers.
struct Part {
    const LayoutType* type;
    Component* component;
};

// An attribute of a component. It is set once the whole tree exists, since it may name any object of it.
struct Setting {
    Part part;
    pugi::xml_attribute attribute;
};

// The links to the parents let handlers and paths be looked up outwards. The order of the parts
// matters: the first one that knows an attribute or a handler gets it.
struct Node {
    pugi::xml_node element;
    SceneObject* object;
    const Node* parent;
    std::vector<Part> parts = {};
    std::vector<Setting> settings = {};
};

// Names the node in whatever `step` throws.
template <class Step>
void At(const Node& node, Step step) {
    try {
        step();
    } catch (const Error& failure) {
        throw Error("{}: {}", node.object->Path(), failure.what());
    }
}

// "Show(path)" and "Hide(path)" need no code. The path starts at the nearest object from which it leads somewhere.
BoundHandler BindSwitch(const Node& node, std::string_view path, bool active) {
    // The search happens once, while binding, so a wrong path fails the build and not the click.
    for (const Node* from = &node; from; from = from->parent) {
        if (SceneObject* found = from->object->TryFind(path)) {
            return [object = Ref(*found), active](const EventValue&) { object->SetActive(active); };
        }
    }
    throw Error("there is no object \"{}\"", path);
}

// A handler belongs to the nearest component, on the object or above it, that offers one of that name.
BoundHandler BindCall(const Node& node, std::string_view text, const EventValue& sample) {
    // "Jump(3)" splits into the name "Jump" and the argument "3"; a plain "Jump" has no argument
    // and passes on the event's own value.
    const size_t bracket = text.ends_with(')') ? text.find('(') : text.npos;
    const std::string_view name = text.substr(0, bracket);
    const std::string_view argument = bracket == text.npos ? "" : text.substr(bracket + 1, text.size() - bracket - 2);
    if (name == "Show" || name == "Hide") return BindSwitch(node, argument, name == "Show");

    const auto fixed = argument.empty() ? std::nullopt : std::optional<EventValue>(ParseValue<int>(argument));
    for (const Node* owner = &node; owner; owner = owner->parent) {
        for (const auto& [type, component] : owner->parts) {
            const auto found = type->handlers.find(name);
            if (found == type->handlers.end()) continue;
            const LayoutType::Handler& handler = found->second;
            // A handler of index 0 can be bound to any event as long as no argument is written.
            // Otherwise its index must match that of the argument or, without one, that of the
            // event's sample value.
            if ((handler.valueIndex != 0 || fixed) && handler.valueIndex != fixed.value_or(sample).index()) {
                throw Error("the handler \"{}\" takes another kind of value", name);
            }
            // The node is gone once the build ends, so the closure keeps its own references and
            // does nothing if either is null by the time of the event.
            return [call = handler.call, target = Ref(*component), source = Ref(*node.object),
                    fixed](const EventValue& value) {
                if (target && source) call(*target, *source, fixed.value_or(value));
            };
        }
    }
    throw Error("unknown handler \"{}\"", name);
}

// Calls are separated by ";".
BoundHandler Bind(const Node& node, std::string_view text, const EventValue& sample) {
    // All calls are resolved now and run in the order written. Empty pieces, as after a closing
    // ";", are skipped.
    std::vector<BoundHandler> calls;
    for (const std::string_view call : Split(text, ';')) {
        if (!Trim(call).empty()) calls.push_back(BindCall(node, Trim(call), sample));
    }
    return [calls](const EventValue& value) {
        for (const BoundHandler& call : calls) call(value);
    };
}

// Serves one build: the nodes it gathers stay with it, while the tree goes to the caller.
class Builder {
public:
    std::unique_ptr<SceneObject> Build(pugi::xml_node element) {
        // An element without a name would be a component of the object around it, and the root has
        // none.
        if (!element.attribute("name")) throw Error("the root <{}> has no name", element.name());
        auto root = std::make_unique<SceneObject>(element.attribute("name").value());
        AddNode(element, *root, nullptr);
        // Values come before events, so that no handler hears of the layout's own values.
        for (const Node& node : nodes_) At(node, [&] { ApplySettings(node, false); });
        // Follows the values because an image's sprite, set there, supplies the default size.
        for (const Node& node : nodes_) At(node, [&] { ApplyGeometry(node.element, *node.object); });
        for (const Node& node : nodes_) At(node, [&] { ApplySettings(node, true); });
        return root;
    }

private:
    // An element with a name is an object; one without is a further component of the object around it.
    void AddNode(pugi::xml_node element, SceneObject& object, const Node* parent) {
        // The recursion below adds more nodes while this reference and the children's parent
        // pointers are in use. A deque leaves its elements in place when it grows at the end; a
        // vector would move them.
        Node& node = nodes_.emplace_back(Node{element, &object, parent});
        At(node, [&] { AddParts(node); });
        for (const pugi::xml_node child : element.children()) {
            if (const auto name = child.attribute("name")) AddNode(child, object.AddChild(name.value()), &node);
        }
    }

    static void AddParts(Node& node) {
        const std::string_view tag = node.element.name();
        if (tag != "Object") AddPart(node, tag);
        if (tag == "Form") {
            node.object->Rect().Stretch();
            // A form also gets the component whose type bears the object's own name. The
            // stretching above is a default that the geometry attributes can still change.
            AddPart(node, node.object->Name());
        }
        for (const pugi::xml_node child : node.element.children()) {
            if (child.attribute("name")) continue;
            if (child.type() != pugi::node_element) throw Error("stray text \"{}\"", Trim(child.value()));
            if (child.first_child()) throw Error("<{}> has children but no name", child.name());
            const Part part = AddPart(node, child.name());
            for (const pugi::xml_attribute attribute : child.attributes()) {
                // Attributes written on a component's own element must belong to that component;
                // no other one is tried.
                if (!part.type->attributes.contains(attribute.name())) throw Unknown(attribute);
                node.settings.push_back({part, attribute});
            }
        }
        for (const pugi::xml_attribute attribute : node.element.attributes()) {
            const std::string_view name = attribute.name();
            if (name != "name" && !IsGeometryAttribute(name))
                node.settings.push_back({OwnerOf(node, attribute), attribute});
        }
    }

    static Part AddPart(Node& node, std::string_view tag) {
        const LayoutType* type = LayoutTypes::Get().Find(tag);
        if (!type) throw Error("unknown component \"{}\"", tag);
        // Callers receive a copy, so a setting does not depend on the vector, which may move its
        // parts as it grows.
        return node.parts.emplace_back(Part{type, &type->add(*node.object)});
    }

    // An attribute that no present component knows can bring in the component it implies. That one
    // joins the parts, so further attributes of its type find it instead of adding a second.
    static Part OwnerOf(Node& node, pugi::xml_attribute attribute) {
        for (const Part& part : node.parts) {
            if (part.type->attributes.contains(attribute.name())) return part;
        }
        const LayoutType* implied = LayoutTypes::Get().ImpliedBy(attribute.name());
        if (!implied) throw Unknown(attribute);
        return node.parts.emplace_back(Part{implied, &implied->add(*node.object)});
    }

    static Error Unknown(pugi::xml_attribute attribute) { return Error("unknown attribute \"{}\"", attribute.name()); }

    static void ApplySettings(const Node& node, bool events) {
        const HandlerBinder bind = [&](std::string_view text, const EventValue& sample) {
            return Bind(node, text, sample);
        };
        // Components written as child elements get their values before the attributes of the
        // object's own element, since AddParts noted them in that order.
        for (const auto& [part, attribute] : node.settings) {
            const LayoutType::Attribute& known = part.type->attributes.find(attribute.name())->second;
            try {
                if (known.isEvent == events) known.set(*part.component, attribute.value(), bind);
            } catch (const Error& failure) {
                throw Error("{}: {}", attribute.name(), failure.what());
            }
        }
    }

    std::deque<Node> nodes_;
};

}  // namespace

std::unique_ptr<SceneObject> Build(std::string_view xml, const std::string& fileName) {
    try {
        pugi::xml_document document = ParseXml(xml);
        ExpandTemplates(document.document_element());
        // The root is asked for again, because expansion replaces it when it is a <Use>. The
        // document must outlive the builder, whose nodes and attributes are mere handles into it.
        auto root = Builder().Build(document.document_element());
        root->SetSourceFile(fileName);
        return root;
    } catch (const Error& failure) {
        throw Error("{}: {}", fileName, failure.what());
    }
}

std::unique_ptr<SceneObject> Load(const Path& file) {
    return Build(ReadFile(file), file.string());
}

// Null means that there is no such file; a faulty one throws.
std::unique_ptr<SceneObject> LoadResource(std::string_view name) {
    const auto file = Resources::Get().Locate(name, ".xml");
    return file ? Load(*file) : nullptr;
}

}  // namespace reelpath::Layout
