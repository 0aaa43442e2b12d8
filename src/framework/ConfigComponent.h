// One set of named values from config texts: lines of four columns between tabs, the name second and the value last.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace reelpath {

class ConfigComponent : public Component {
public:
    // False, with a warning, at the first bad line; the values above it stay.
    bool ParseConfig(std::string_view text);
    // Fires LoadConfigSuccessEventArgs, or logs the failure.
    void LoadConfig(const std::string& name, const std::string& asset);

    bool HasConfig(std::string_view name) const { return values_.contains(name); }
    // These throw an Error for an unknown name. A value of another kind reads as false or 0.
    const std::string& GetString(std::string_view name) const;
    bool GetBool(std::string_view name) const;
    int GetInt(std::string_view name) const;
    float GetFloat(std::string_view name) const;

private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace reelpath
