// A row as JSON, and back.
#pragma once

#include <limits>
#include <map>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "core/content/DataRow.h"
#include "engine/system/Error.h"

namespace reelpath::RowJson {

using Json = nlohmann::json;

// Calls `visit` with the key and the field of each column, "Id" and each numbered one included.
template <class Row, class Visitor>
void ForEachColumn(Row& row, Visitor visit) {
    visit("Id", row.Id);
    row.Columns([&](std::string key, auto& field) {
        if constexpr (requires { field.kCount; }) {
            for (char digit = '1'; auto& value : field.values) visit(key + digit++, value);
        } else {
            visit(key, field);
        }
    });
}

template <class T>
void ReadValue(const Json& json, T& field) {
    if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
        using Limits = std::numeric_limits<int>;
        const double number = json.is_number_integer() ? json.get<double>() : Limits::max() + 1.0;
        if (number < Limits::min() || number > Limits::max()) throw Error("it is not a 32-bit integer");
        field = static_cast<T>(json.get<int>());
    } else if constexpr (std::is_arithmetic_v<T>) {
        if (json.is_boolean() != std::is_same_v<T, bool>) throw Error("it is a {}", json.type_name());
        field = json.get<T>();
    } else if (json.is_null()) {
        field.clear();
    } else if constexpr (std::is_same_v<T, std::string>) {
        field = json.get<std::string>();
    } else {
        if (!json.is_array()) throw Error("it is not an array");
        for (const Json& element : json) ReadValue(element, field.emplace_back());
    }
}

// One line of a table file as a JSON object. Throws an Error that says what is wrong with the line otherwise.
Json ParseObject(std::string_view text);

// What the JSON reader says of a fault, without its own code in front.
std::string_view Reason(const std::exception& fault);

// Throws when a value does not fit its column.
template <class Row>
Row FromJson(const Json& json) {
    Row row;
    ForEachColumn(row, [&](const std::string& key, auto& field) {
        try {
            if (const auto value = json.find(key); value != json.end()) ReadValue(*value, field);
        } catch (const std::exception& cause) {
            throw Error("the value of {} does not fit: {}", key, Reason(cause));
        }
    });
    return row;
}

// Throws when the text is no such row.
template <class Row>
Row DeserializeObject(std::string_view text) {
    return FromJson<Row>(ParseObject(text));
}

template <class Row>
std::map<std::string, Json> ObjectToMap(Row row) {
    std::map<std::string, Json> values;
    ForEachColumn(row, [&](const std::string& key, const auto& field) { values[key] = field; });
    return values;
}

template <class Row>
std::string SerializeObject(const Row& row) {
    return Json(ObjectToMap(row)).dump();
}

}  // namespace reelpath::RowJson
