// The envelope in which every reply of the server comes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace reelpath {

// `message` and `data` are the member's JSON, or the plain text of a JSON string; empty when it is absent or null.
struct ResponseData {
    int code = 0;
    std::string message;
    std::string data;
};

// None unless the body is a JSON object whose "code" is a 32-bit integer.
std::optional<ResponseData> ReadEnvelope(std::string_view body);

}  // namespace reelpath
