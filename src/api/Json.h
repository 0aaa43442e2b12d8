// The JSON form of the API's messages. It is not protobuf's own: 64-bit integers and enums are numbers, defaults are
// written, and keys are read without regard to case.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <google/protobuf/message.h>
#include <nlohmann/json.hpp>

namespace reelpath {

// Texts that nest deeper are refused.
constexpr int kMaxJsonDepth = 64;

enum class JsonStyle {
    Full,     // Every member; an unset message is null.
    Compact,  // Without zeros, false and unset messages. Empty texts, lists and maps stay.
};

// Members in the schema's order, map keys ascending. Invalid UTF-8 is replaced, and a number that is not finite is
// null.
std::string WriteJson(const google::protobuf::Message& message, JsonStyle style = JsonStyle::Full);

// Names the cause and the member's path, and never quotes the text, which may hold a token.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Replaces all that `into` holds, or throws JsonError and leaves it as it was.
void ReadJson(std::string_view text, google::protobuf::Message& into);

template <class M>
M ReadJson(std::string_view text) {
    M message;
    ReadJson(text, message);
    return message;
}

// Throws JsonError, also for deep nesting, so that the value is safe to copy, compare and dump.
nlohmann::json ParseJson(std::string_view text);

// Without regard to case, the exact spelling first. Null when there is none, or when `object` is no object.
const nlohmann::json* FindMember(const nlohmann::json& object, std::string_view key);

}  // namespace reelpath
