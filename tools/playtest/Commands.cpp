/*
 * Turns one line of text into a call on the Driver, and its outcome into one line of reply. The
 * first word picks an entry from one of two tables: questions, whose JSON follows the "ok", or
 * actions, which answer with "ok" alone. The chosen handler takes its own arguments from what
 * remains. Exceptions from parsing, widgets or driver all end in RunCommand, which turns them into
 * an "error" line.
 */
#include "playtest/Commands.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/ui/Label.h"
#include "playtest/Arguments.h"
#include "playtest/Widgets.h"

namespace reelpath {
namespace {

using Json = nlohmann::ordered_json;

// Lists the visible objects below `parent`. A rectangle is x, y, width and height in a screenshot's pixels.
void Describe(const SceneObject& parent, const std::string& prefix, Json& list) {
    for (const SceneObject* object : parent.Children()) {
        // Skipping the whole branch loses nothing, since an object below a hidden one is not
        // visible either.
        if (!Widgets::IsVisible(*object)) continue;
        const Box box = Widgets::ScreenBox(*object);
        // Screen boxes have y pointing up, screenshots down: in a window 1080 high, a box whose
        // top is at 1000 starts at row 80.
        const PixelSize corner = glm::round(Vec2(box.min.x, Window::Get().Size().y - box.max.y));
        const PixelSize size = glm::round(box.Size());
        Json entry{{"path", prefix + object->Name()}, {"rect", {corner.x, corner.y, size.x, size.y}}};
        if (const auto* label = object->GetRunning<Label>()) entry["text"] = label->Text();
        list.push_back(std::move(entry));
        Describe(*object, prefix + object->Name() + "/", list);
    }
}

Json Tree(std::string_view form) {
    // An explicit array, so that a form without visible objects answers [] and not null.
    Json list = Json::array();
    Describe(Widgets::FindForm(form), "", list);
    return list;
}

void Drag(Driver& driver, Arguments& arguments) {
    // Numbers come off the end of the line, so the last one is read first: `30 -5` means 30 to the
    // right and 5 up.
    const double down = arguments.LastNumber();
    const double right = arguments.LastNumber();
    driver.Drag(arguments.Rest(), {right, down});
}

void Type(Driver& driver, Arguments& arguments) {
    const std::string_view widget = arguments.Word();
    // The text may be missing, which empties the field.
    driver.Type(widget, arguments.RestOrNothing());
}

void Open(Driver& driver, Arguments& arguments) {
    const auto number = arguments.OptionalLastNumber();
    driver.Open(arguments.Rest(), number ? UserData(static_cast<int>(*number)) : UserData());
}

template <void (Driver::*wait)(std::string_view, Driver::Duration)>
void WaitFor(Driver& driver, Arguments& arguments) {
    // Without a number at the end, the driver's usual patience of 30 s applies.
    const Driver::Duration patience(arguments.OptionalLastNumber().value_or(Driver::kPatience.count()));
    (driver.*wait)(arguments.Rest(), patience);
}

const std::map<std::string_view, void (*)(Driver&, Arguments&)> kActions = {
    {"click", [](Driver& d, Arguments& a) { d.Click(a.Rest()); }},
    {"hover", [](Driver& d, Arguments& a) { d.Hover(a.Rest()); }},
    {"drag", Drag},
    {"type", Type},
    {"key", [](Driver& d, Arguments& a) { d.Key(a.Rest()); }},
    {"advance", [](Driver& d, Arguments& a) { d.Advance(Driver::Duration(a.LastNumber())); }},
    {"wait-form", WaitFor<&Driver::WaitForm>},
    {"wait-shown", WaitFor<&Driver::WaitShown>},
    {"wait-clip", WaitFor<&Driver::WaitClip>},
    {"open", Open},
    {"screenshot", [](Driver& d, Arguments& a) { d.Screenshot().SavePng(a.Rest()); }},
    {"quit", [](Driver& d, Arguments&) { d.Quit(); }},
};

const std::map<std::string_view, Json (*)(Driver&, Arguments&)> kQuestions = {
    {"forms", [](Driver& d, Arguments&) -> Json { return d.Forms(); }},
    {"toasts", [](Driver& d, Arguments&) -> Json { return d.Toasts(); }},
    {"text", [](Driver& d, Arguments& a) -> Json { return d.Text(a.Rest()); }},
    {"tree", [](Driver&, Arguments& a) { return Tree(a.Rest()); }},
};

std::string Answer(Driver& driver, Arguments arguments) {
    const std::string_view name = arguments.Word();
    if (const auto question = kQuestions.find(name); question != kQuestions.end()) {
        // An indent of -1 keeps the JSON on one line. Bytes that are not UTF-8 are replaced, where
        // dump would otherwise throw.
        return "ok " + question->second(driver, arguments).dump(-1, ' ', false, Json::error_handler_t::replace);
    }
    const auto action = kActions.find(name);
    if (action == kActions.end()) throw Error("unknown command \"{}\"", name);
    action->second(driver, arguments);
    return "ok";
}

}  // namespace

std::string RunCommand(Driver& driver, std::string_view line) {
    try {
        return Answer(driver, Arguments(line));
    } catch (const std::exception& failure) {
        std::string reason = failure.what();
        // A line break inside the message would split the reply in two.
        std::ranges::replace(reason, '\n', ' ');
        return "error " + reason;
    }
}

}  // namespace reelpath
