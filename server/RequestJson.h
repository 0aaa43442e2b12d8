// Reading the plain records of the account and report services. Each function throws a JsonError that names the member.
#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

#include "api/Json.h"

namespace reelpath {

inline nlohmann::json ParseRecord(std::string_view body) {
    nlohmann::json record = ParseJson(body);
    if (!record.is_object()) throw JsonError("the body is not an object");
    return record;
}

inline const nlohmann::json& RequireMember(const nlohmann::json& record, const char* key,
                                           nlohmann::json::value_t type) {
    const nlohmann::json* member = FindMember(record, key);
    if (!member || member->type() != type) {
        throw JsonError(fmt::format("{} is not a JSON {}", key, nlohmann::json(type).type_name()));
    }
    return *member;
}

inline std::string RequireText(const nlohmann::json& record, const char* key) {
    auto text = RequireMember(record, key, nlohmann::json::value_t::string).get<std::string>();
    if (text.empty()) throw JsonError(fmt::format("{} is empty", key));
    return text;
}

}  // namespace reelpath
