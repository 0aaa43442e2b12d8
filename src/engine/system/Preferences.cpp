#include "engine/system/Preferences.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/system/Error.h"
#include "engine/system/Log.h"

namespace reelpath {

Preferences::Preferences(Path file) : file_(std::move(file)) {
    if (!IsFile(file_)) return;
    try {
        values_ = saved_ = Parse(ReadFile(file_));
    } catch (const std::exception& failure) {
        const Path aside = file_.string() + ".damaged";
        std::error_code ignored;
        std::filesystem::rename(file_, aside, ignored);
        Log::Warning("The preferences are damaged and were set aside as {}: {}", aside.string(), failure.what());
    }
}

Preferences::Values Preferences::Parse(const std::string& text) {
    const auto json = nlohmann::json::parse(text);
    if (!json.is_object()) throw Error("they are not a JSON object");
    Values values;
    for (const auto& [key, value] : json.items()) {
        if (value.is_number_integer()) {
            values[key] = value.get<int>();
        } else if (value.is_number()) {
            values[key] = value.get<float>();
        } else {
            values[key] = value.get<std::string>();
        }
    }
    return values;
}

void Preferences::Save() {
    if (values_ == saved_) return;
    auto json = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        const float* number = std::get_if<float>(&value);
        if (number && !std::isfinite(*number)) continue;  // JSON has no way to write it
        std::visit([&](const auto& plain) { json[key] = plain; }, value);
    }
    Log::Guarded([&] {
        ReplaceFile(file_, json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
        saved_ = values_;
    });
}

}  // namespace reelpath
