/*
 * Keeps config values as raw strings and converts them only when they are read. LoadConfig goes
 * through ResourceComponent, which hands the text to ParseConfig in a later frame, and the success
 * event fires after the whole text has been accepted. The values of all parsed texts share one
 * map.
 */
#include "framework/ConfigComponent.h"

#include <algorithm>

#include "engine/system/Parse.h"
#include "framework/FindService.h"
#include "framework/ResourceComponent.h"
#include "framework/event/EventComponent.h"
#include "framework/event/FrameworkEvents.h"

namespace reelpath {

bool ConfigComponent::ParseConfig(std::string_view text) {
    std::string lines(WithoutByteOrderMark(text));
    // A "\r\n" ending becomes two line breaks, and the empty line between them is skipped below.
    std::ranges::replace(lines, '\r', '\n');
    for (const std::string_view line : Split(lines, '\n')) {
        if (line.empty() || line.starts_with('#')) continue;
        const auto columns = Split(line, '\t');
        if (columns.size() != 4) {
            Log::Warning("Can not parse config '{0}'.", text);
            return false;
        }
        // Since emplace never overwrites, the first value of a name stays, and parsing a text
        // again fails at its first entry.
        if (columns[1].empty() || !values_.emplace(columns[1], columns[3]).second) {
            Log::Warning("Can not add raw string with config name '{0}' which may be invalid or duplicate.",
                         columns[1]);
            return false;
        }
    }
    return true;
}

void ConfigComponent::LoadConfig(const std::string& name, const std::string& asset) {
    const auto parse = [=, this](const std::string& text) {
        // Thrown inside the success callback, so that ResourceComponent::Finish passes it to the
        // failure callback below.
        if (!ParseConfig(text)) throw Error("a line is malformed");
        Ref(TryFindService<EventComponent>(*this))->Fire<LoadConfigSuccessEventArgs>(*this, name);
    };
    Ref(TryFindService<ResourceComponent>(*this))->LoadText(asset, parse, [=](const std::string& cause) {
        Log::Error("Cannot load the config {}: {}", asset, cause);
    });
}

const std::string& ConfigComponent::GetString(std::string_view name) const {
    const auto found = values_.find(name);
    if (found == values_.end()) throw Error("Config name '{0}' is not exist.", name);
    return found->second;
}

bool ConfigComponent::GetBool(std::string_view name) const {
    // Case and outer spaces don't matter: " True " reads as true, but "1" and "yes" read as false.
    return Lowercase(Trim(GetString(name))) == "true";
}

int ConfigComponent::GetInt(std::string_view name) const {
    // A result of 0 may be a stored 0 or a text that is no number.
    return ParseNumber<int>(Trim(GetString(name))).value_or(0);
}

float ConfigComponent::GetFloat(std::string_view name) const {
    return ParseNumber<float>(Trim(GetString(name))).value_or(0);
}

}  // namespace reelpath
