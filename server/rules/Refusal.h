// The server's "no" to a call. It becomes the code and the message of the reply, and the call changes nothing.
#pragma once

#include <stdexcept>
#include <string>

namespace reelpath {

class Refusal : public std::runtime_error {
public:
    Refusal(int code, const std::string& message) : std::runtime_error(message), code_(code) {}

    int Code() const { return code_; }

private:
    int code_;
};

}  // namespace reelpath
