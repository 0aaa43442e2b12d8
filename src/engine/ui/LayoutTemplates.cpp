/*
 * Parses XML and replaces each <Use> with a copy of the one element inside the template it names.
 * The tree is walked from the root down, and a replacement is expanded in turn, so templates may
 * build on others until the nesting limit stops them. Parsed templates are kept for the length of
 * one expansion.
 */
#include "engine/ui/LayoutTemplates.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>

#include "engine/system/Error.h"
#include "engine/system/Resources.h"

namespace reelpath {
namespace {

// Of elements and templates within each other; a template that uses itself ends here.
constexpr int kDeepestNesting = 64;

// Replaces each "$name" with the attribute of that name on the <Use>, or else on the <Template>.
std::string Substituted(std::string_view text, pugi::xml_node use, pugi::xml_node parameters) {
    // A name ends at the first character that is not a letter or digit: with icon="play",
    // "$icon-big" becomes "play-big". The inserted value is not searched for further marks. A
    // parameter must stand on the <Template> even if the <Use> sets it.
    std::string result;
    for (size_t mark; (mark = text.find('$')) != text.npos;) {
        const auto end =
            std::find_if_not(text.begin() + mark + 1, text.end(), [](unsigned char c) { return std::isalnum(c); });
        const std::string name(text.begin() + mark + 1, end);
        const pugi::xml_attribute fallback = parameters.attribute(name.c_str());
        if (!fallback) throw Error("the template has no parameter \"{}\"", name);
        result.append(text.substr(0, mark)).append(use.attribute(name.c_str()).as_string(fallback.value()));
        text = {end, text.end()};
    }
    return result.append(text);
}

void Substitute(pugi::xml_node element, pugi::xml_node use, pugi::xml_node parameters) {
    for (pugi::xml_attribute attribute = element.first_attribute(); attribute;) {
        // Fetched first, since the attribute may be removed below.
        const pugi::xml_attribute next = attribute.next_attribute();
        const std::string value = Substituted(attribute.value(), use, parameters);
        // An attribute that comes out empty is dropped, so a parameter with an empty default makes
        // it optional.
        value.empty() ? element.remove_attribute(attribute) : attribute.set_value(value.c_str());
        attribute = next;
    }
    for (pugi::xml_node child : element.children()) Substitute(child, use, parameters);
}

class Expander {
public:
    void Expand(pugi::xml_node element, const std::string& parentPath, int depth) {
        const std::string path = parentPath + element.attribute("name").as_string(element.name());
        if (depth > kDeepestNesting) throw Error("{}: elements or templates are nested too deeply", path);
        // The copy takes the place of the <Use>, hence the same parent path. It may be a <Use>
        // itself, and the raised depth ends a template that leads back to itself.
        if (std::string_view(element.name()) == "Use") return Expand(Replace(element, path), parentPath, depth + 1);
        for (pugi::xml_node child = element.first_child(); child;) {
            // Steps to the next sibling before expanding, because a <Use> is removed from the tree
            // on the way.
            Expand(std::exchange(child, child.next_sibling()), path + "/", depth + 1);
        }
    }

private:
    pugi::xml_node Load(const std::string& name) {
        if (!templates_.contains(name)) {
            const auto file = Resources::Get().Locate("Templates/" + name, ".xml");
            if (!file) throw Error("there is no such template");
            templates_[name] = ParseXml(ReadFile(*file));
        }
        const pugi::xml_node root = templates_[name].child("Template");
        // Also catches a file whose root is not a <Template>, as the node is then null and has no
        // children.
        if (!root.first_child() || root.first_child() != root.last_child()) {
            throw Error("it must be a <Template> around one element");
        }
        return root;
    }

    pugi::xml_node Replace(pugi::xml_node use, const std::string& path) {
        const std::string name = use.attribute("template").value();
        // Taken off so that the loop below does not copy it to the new element.
        use.remove_attribute("template");
        try {
            const pugi::xml_node parameters = Load(name);
            pugi::xml_node element = use.parent().insert_copy_before(parameters.first_child(), use);
            // Comes before the attributes and children of the <Use> move in, so a "$" in those is
            // not looked up among this template's parameters.
            Substitute(element, use, parameters);
            for (const pugi::xml_attribute attribute : use.attributes()) {
                if (parameters.attribute(attribute.name())) continue;
                // What is not a parameter overrides the template's own attribute; removing that
                // one first avoids having it twice.
                element.remove_attribute(attribute.name());
                element.append_copy(attribute);
            }
            while (use.first_child()) element.append_move(use.first_child());
            // Has to wait until the attributes are copied and the children moved out.
            use.parent().remove_child(use);
            return element;
        } catch (const Error& failure) {
            throw Error("{}: template \"{}\": {}", path, name, failure.what());
        }
    }

    std::map<std::string, pugi::xml_document> templates_;
};

}  // namespace

pugi::xml_document ParseXml(std::string_view text) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
        throw Error("line {}: {}", 1 + std::ranges::count(text.substr(0, result.offset), '\n'), result.description());
    }
    return document;
}

void ExpandTemplates(pugi::xml_node root) {
    Expander().Expand(root, "", 0);
}

}  // namespace reelpath
