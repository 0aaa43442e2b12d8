// Named values that persist between runs, in one JSON file.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/system/Files.h"
#include "engine/system/Service.h"

namespace reelpath {

class Preferences : public Service<Preferences> {
public:
    // A damaged file is set aside with a warning.
    explicit Preferences(Path file);

    bool Has(std::string_view key) const { return values_.contains(key); }

    // A key that is absent, or holds another type, gives the fallback.
    int GetInt(std::string_view key, int fallback = 0) const { return Value(key, fallback); }
    float GetFloat(std::string_view key, float fallback = 0) const { return Value(key, fallback); }
    std::string GetString(std::string_view key, std::string fallback = {}) const { return Value(key, fallback); }

    void SetInt(std::string_view key, int value) { values_[std::string(key)] = value; }
    void SetFloat(std::string_view key, float value) { values_[std::string(key)] = value; }
    void SetString(std::string_view key, std::string value) { values_[std::string(key)] = std::move(value); }

    void Remove(std::string_view key) { values_.erase(std::string(key)); }
    void RemoveAll() { values_.clear(); }

    // Writes the file if anything has changed. A failure is logged; the values stay for this run.
    void Save();

private:
    using Values = std::map<std::string, std::variant<int, float, std::string>, std::less<>>;

    template <class T>
    T Value(std::string_view key, T fallback) const {
        const auto found = values_.find(key);
        const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }

    static Values Parse(const std::string& text);

    Path file_;
    Values values_;
    Values saved_;
};

}  // namespace reelpath
