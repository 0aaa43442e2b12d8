/*
 * Applies the attributes that place an object, from a table that pairs each name with a function.
 * ApplyGeometry walks the table and not the element, so the order in which a layout writes the
 * attributes makes no difference. IsGeometryAttribute reads the same table, which lets the layout
 * builder leave these names out when it looks for the component that owns an attribute.
 */
#include "engine/ui/LayoutGeometry.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/LayoutValue.h"

namespace reelpath {
namespace {

// The pivot goes to the anchor, so that `pos` is the distance from that edge. A stretched direction has no size of its
// own.
void SetAnchor(SceneObject& object, std::string_view text) {
    Box anchors;
    if (text.starts_with("stretch")) {
        anchors = ParseChoice<Box>(text, {{"stretch", {{0, 0}, {1, 1}}},
                                          {"stretch-top", {{0, 1}, {1, 1}}},
                                          {"stretch-x", {{0, 0.5f}, {1, 0.5f}}},
                                          {"stretch-bottom", {{0, 0}, {1, 0}}},
                                          {"stretch-left", {{0, 0}, {0, 1}}},
                                          {"stretch-y", {{0.5f, 0}, {0.5f, 1}}},
                                          {"stretch-right", {{1, 0}, {1, 1}}}});
    } else {
        // Any other text is a single point, so neither direction stretches.
        anchors.min = anchors.max = ParseValue<Vec2>(text);
    }
    RectTransform& rect = object.Rect();
    rect.SetAnchors(anchors.min, anchors.max);
    rect.SetPivot(anchors.Center());
    // Clears the size in the stretched directions and keeps it in the others. "stretch-top" has
    // anchors of size (1, 0), so the width becomes 0 and the height stays, be it a sprite's or an
    // earlier one.
    rect.SetSizeDelta(rect.SizeDelta() * (1.f - anchors.Size()));
}

// Holds the stretched edges off the parent's.
void SetMargin(SceneObject& object, std::string_view text) {
    const auto margin = ParseValue<Insets>(text);
    RectTransform& rect = object.Rect();
    const glm::bvec2 stretched = glm::notEqual(rect.AnchorMin(), rect.AnchorMax());
    // Offsets count from the anchors, rightwards and upwards, so the right and top margins turn
    // negative: a right margin of 10 is an offset of -10. Directions that are not stretched keep
    // the offsets that size and position gave them.
    rect.SetOffsets(glm::mix(rect.OffsetMin(), Vec2(margin.left, margin.bottom), stretched),
                    glm::mix(rect.OffsetMax(), -Vec2(margin.right, margin.top), stretched));
}

struct Attribute {
    std::string_view name;
    void (*apply)(SceneObject&, std::string_view);
};

// In the order in which they build on each other.
constexpr Attribute kAttributes[] = {
    {"anchor", SetAnchor},
    {"pivot", [](SceneObject& o, std::string_view text) { o.Rect().SetPivot(ParseValue<Vec2>(text)); }},
    {"size", [](SceneObject& o, std::string_view text) { o.Rect().SetSizeDelta(ParseValue<Vec2>(text)); }},
    {"pos", [](SceneObject& o, std::string_view text) { o.Rect().SetAnchoredPosition(ParseValue<Vec2>(text)); }},
    {"margin", SetMargin},
    {"z", [](SceneObject& o, std::string_view text) { o.Rect().SetZ(ParseValue<float>(text)); }},
    {"scale", [](SceneObject& o, std::string_view text) { o.Rect().SetScale(ParseScale(text)); }},
    {"rotation", [](SceneObject& o, std::string_view text) { o.Rect().SetRotation(ParseRotation(text)); }},
    {"layer", [](SceneObject& o, std::string_view text) { o.SetLayer(ParseValue<int>(text)); }},
    {"active", [](SceneObject& o, std::string_view text) { o.SetActive(ParseValue<bool>(text)); }},
};

}  // namespace

bool IsGeometryAttribute(std::string_view name) {
    return std::ranges::find(kAttributes, name, &Attribute::name) != std::end(kAttributes);
}

void ApplyGeometry(pugi::xml_node element, SceneObject& object) {
    // Done before the table, so that "anchor" can clear a stretched direction and "size" can
    // replace the whole.
    if (const auto* image = object.Get<Image>(); image && image->GetSprite()) {
        object.Rect().SetSizeDelta(image->GetSprite()->Size());
    }
    for (const auto& [name, apply] : kAttributes) {
        try {
            // The lookup needs a terminated string, which data() gives here because the names in
            // the table are literals. An absent attribute leaves its property as it is.
            if (const pugi::xml_attribute attribute = element.attribute(name.data())) apply(object, attribute.value());
        } catch (const Error& failure) {
            throw Error("{}: {}", name, failure.what());
        }
    }
}

}  // namespace reelpath
