/*
 * Turns clip XML into tracks of timed values and works out a track's value at a given moment. For
 * each track, ParseProperty picks a pair of functions: one reads a key's text into a Vec4 while
 * loading, the other writes a Vec4 to an object. Only the writer is kept in the track, so playback
 * calls ValueAt and apply without looking at property names again. ValueAt relies on the sorted,
 * non-empty keys that ParseTrack insists on.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutTemplates.h"
#include "engine/ui/LayoutValue.h"

namespace reelpath {
namespace {

// Each property travels as a Vec4, whatever its own type, so that one key type and one Lerp serve
// them all; `apply` takes just the components it needs. Both members are plain function pointers,
// so the lambdas in the table below cannot capture anything.
struct Property {
    Vec4 (*parse)(std::string_view);
    void (*apply)(SceneObject&, Vec4);
};

Vec4 Number(std::string_view text) {
    return Vec4(ParseValue<float>(text));
}

Vec4 Pair(std::string_view text) {
    return {ParseValue<Vec2>(text), 0, 0};
}

Vec4 Channels(std::string_view text) {
    const auto color = ParseValue<Color>(text);
    return {color.r, color.g, color.b, color.a};
}

Property ParseProperty(std::string_view name) {
    using Text = std::string_view;
    return ParseChoice<Property>(
        name,
        {{"pos", {Pair, [](SceneObject& o, Vec4 v) { o.Rect().SetAnchoredPosition(v); }}},
         {"size", {Pair, [](SceneObject& o, Vec4 v) { o.Rect().SetSizeDelta(v); }}},
         {"pivot", {Pair, [](SceneObject& o, Vec4 v) { o.Rect().SetPivot(v); }}},
         {"z", {Number, [](SceneObject& o, Vec4 v) { o.Rect().SetZ(v.x); }}},
         {"scale",
          {[](Text t) { return Vec4(ParseScale(t), 0); }, [](SceneObject& o, Vec4 v) { o.Rect().SetScale(v); }}},
         {"rotation",
          {[](Text t) { return Vec4(ParseRotation(t), 0); }, [](SceneObject& o, Vec4 v) { o.Rect().SetRotation(v); }}},
         {"color",
          {Channels,
           [](SceneObject& o, Vec4 v) {
               o.Require<Graphic>().SetColor({v.r, v.g, v.b, v.a});
           }}},
         {"alpha", {Number, [](SceneObject& o, Vec4 v) { o.GetOrAdd<CanvasGroup>().SetAlpha(v.x); }}},
         {"fillAmount", {Number, [](SceneObject& o, Vec4 v) { o.Require<Image>().SetFillAmount(v.x); }}},
         {"active",
          {[](Text t) { return Vec4(ParseValue<bool>(t)); }, [](SceneObject& o, Vec4 v) { o.SetActive(v.x != 0); }}}});
}

Ease ParseEase(std::string_view name) {
    return ParseChoice<Ease>(name, {{"linear", Ease::Linear},
                                    {"inQuad", Ease::InQuad},
                                    {"outQuad", Ease::OutQuad},
                                    {"inOutQuad", Ease::InOutQuad},
                                    {"inOutSine", Ease::InOutSine},
                                    {"outCubic", Ease::OutCubic},
                                    {"outBack", Ease::OutBack},
                                    {"step", Ease::Step}});
}

AnimationClip::Track ParseTrack(pugi::xml_node element) {
    const std::string_view name = element.attribute("property").value();
    const Property property = ParseProperty(name);
    AnimationClip::Track track{element.attribute("path").as_string("."), property.apply, {}};
    for (const pugi::xml_node key : element.children()) {
        // For "active" any value but 0 counts as true, so a blend between keys would switch too
        // early or too late; its keys are steps whatever ease they name.
        track.keys.push_back({ParseValue<float>(key.attribute("time").value()),
                              property.parse(key.attribute("value").value()),
                              name == "active" ? Ease::Step : ParseEase(key.attribute("ease").as_string("linear"))});
    }
    // Equal times pass and make a jump: ValueAt moves beyond both keys and goes on from the later
    // one.
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &AnimationClip::Key::time)) {
        throw Error("the track of {} on \"{}\" needs keys in the order of their times", name, track.path);
    }
    return track;
}

}  // namespace

Vec4 AnimationClip::Track::ValueAt(float time) const {
    // Finds the first key later than `time`. With value 0 at 0 s and 1 at 0.2 s under outQuad, 0.1
    // s is half way and gives 0.75. Outside the keys the nearest value holds, so the first key's
    // ease is never used.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end() || next->value == last.value) return last.value;
    // Here last.time <= time < next->time, so the divisor cannot be zero.
    return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

AnimationClip AnimationClip::Parse(std::string_view xml) {
    const pugi::xml_document document = ParseXml(xml);
    const pugi::xml_node root = document.child("Clip");
    if (!root) throw Error("the root is not <Clip>");

    AnimationClip clip;
    clip.loops = ParseValue<bool>(root.attribute("loop").as_string("false"));
    for (const pugi::xml_node element : root.children()) {
        if (ParseChoice<bool>(element.name(), {{"Track", true}, {"Event", false}})) {
            // ParseTrack has checked the order, so the last key is also the latest.
            clip.length = std::max(clip.length, clip.tracks.emplace_back(ParseTrack(element)).keys.back().time);
        } else {
            clip.events.push_back(
                {ParseValue<float>(element.attribute("time").value()), element.attribute("name").value()});
            clip.length = std::max(clip.length, clip.events.back().time);
        }
    }
    // Animator walks the events by index and stops at the first that is not due, so they must be
    // in time order. Events of equal time keep the order of the file.
    std::ranges::stable_sort(clip.events, {}, &Event::time);
    return clip;
}

}  // namespace reelpath
