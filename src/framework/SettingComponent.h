// The persisted settings. They live in the engine's preferences, a bool as 1 or 0.
#pragma once

#include "engine/scene/Component.h"
#include "engine/system/Preferences.h"

namespace reelpath {

// Holds no settings itself: each call goes straight to the one Preferences object, so a second
// component of this class would read and write the same keys.
class SettingComponent : public Component {
public:
    bool HasSetting(std::string_view key) const { return Store().Has(key); }

    // The fallback goes through GetInt as 1 or 0. What comes back is true unless it is 0, so a
    // stored 2 reads as true as well.
    bool GetBool(std::string_view key, bool fallback = false) const { return GetInt(key, fallback) != 0; }
    int GetInt(std::string_view key, int fallback = 0) const { return Store().GetInt(key, fallback); }
    float GetFloat(std::string_view key, float fallback = 0) const { return Store().GetFloat(key, fallback); }
    std::string GetString(std::string_view key) const { return Store().GetString(key); }

    // Written through SetInt because GetBool reads through GetInt; the two must keep using the
    // same kind of value.
    void SetBool(std::string_view key, bool value) { SetInt(key, value); }
    void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
    void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    void SetString(std::string_view key, std::string value) { Store().SetString(key, std::move(value)); }

    void RemoveAllSettings() { Store().RemoveAll(); }
    void Save() { Store().Save(); }

private:
    static Preferences& Store() { return Preferences::Get(); }
};

}  // namespace reelpath
