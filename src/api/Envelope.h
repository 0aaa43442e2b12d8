// The envelope in which every reply of the server comes.
#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace reelpath {

// `message` and `data` are the member's JSON, or the plain text of a JSON string; empty when it is absent or null.
struct ResponseData {
    int code = 0;
    std::string message;
    std::string data;
};

// What a reply may hold, counted as it is parsed, so that a reply past them costs no more memory than its text.
struct ReplyLimits {
    // The most elements of a list (an array, or the members of an object) by the key under which it stands, as it
    // came, with "[]" after it for a list within that list. None: no bound.
    std::function<size_t(std::string_view key)> mostElements = {};
    // Of the whole reply, the envelope's own members included.
    size_t mostValues = std::numeric_limits<size_t>::max();
};

// Thrown for a reply past its limits, with the limit that it passed.
class OversizedReply : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// None unless the body is a JSON object whose "code" is a 32-bit integer.
std::optional<ResponseData> ReadEnvelope(std::string_view body, const ReplyLimits& limits = {});

}  // namespace reelpath
