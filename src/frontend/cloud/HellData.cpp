/*
 * Writes the message as compact JSON, with its members in declaration order.
 */
#include "frontend/cloud/HellData.h"

#include <nlohmann/json.hpp>

namespace reelpath {

std::string HellData::ToJson() const {
    return nlohmann::ordered_json{{"event", event}, {"name", name}, {"level", level}}.dump();
}

}  // namespace reelpath
