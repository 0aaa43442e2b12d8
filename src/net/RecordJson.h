// How the plain records of the account and report services are written: every member, in order, under its own name.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace reelpath {

using RecordJson = nlohmann::ordered_json;

template <class T>
RecordJson OrNull(const std::optional<T>& member) {
    return member ? RecordJson(*member) : RecordJson(nullptr);
}

inline std::string WriteRecord(const RecordJson& record) {
    return record.dump(-1, ' ', false, RecordJson::error_handler_t::replace);
}

}  // namespace reelpath
