// Named values that persist between runs, in one JSON file. Several programs may share the file: each save merges
// this program's changes into what the file holds then, under a lock, so that no program undoes another's.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/system/Files.h"
#include "engine/system/Service.h"
#include "engine/system/Signal.h"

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
    // Also the values that another program saved.
    void RemoveAll() {
        values_.clear();
        cleared_ = true;
    }

    // Writes the changes if there are any, and tells whether they are in the file. The first failure of the run is
    // logged and told to `onSaveFailure` with its cause; the values stay for this run and the next save tries again.
    bool Save();

    Signal<const std::string&> onSaveFailure;

private:
    using Values = std::map<std::string, std::variant<int, float, std::string>, std::less<>>;

    template <class T>
    T Value(std::string_view key, T fallback) const {
        const auto found = values_.find(key);
        const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }

    static Values Parse(const std::string& text);
    // What the file holds; a damaged file is set aside.
    Values Load() const;
    // The file's values with the changes made here since the last save.
    Values Merged(const Values& stored) const;
    void Write(const Values& values) const;

    Path file_;
    Values values_;
    // As this program last read or wrote the file.
    Values saved_;
    bool cleared_ = false;
    bool failureTold_ = false;
};

}  // namespace reelpath
