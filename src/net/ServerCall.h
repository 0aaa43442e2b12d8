// One request to the game's server, with everything that sending it again takes.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>

#include "api/Json.h"
#include "engine/http/HttpClient.h"

namespace reelpath {

// A function that may be absent; calling it then does nothing.
template <class... Args>
class Callback {
public:
    Callback() = default;
    template <std::invocable<Args...> Function>
    requires(!std::same_as<Function, Callback>) Callback(Function function) : function_(std::move(function)) {}

    void operator()(Args... args) const {
        if (function_) function_(args...);
    }

private:
    std::function<void(Args...)> function_;
};

// Gets the code 0 and the text of the envelope's data. A JsonError from it makes the reply a failure.
using DataCallback = Callback<int, const std::string&>;
// Gets the server's code, or else the HTTP status.
using FailureCallback = Callback<int>;

// Thrown by an account call for a reply that signs nobody in: without a token or a user id it is a failure, whatever
// its code says.
class MissingIdentity : public JsonError {
public:
    using JsonError::JsonError;
};

struct ServerCall {
    static constexpr int kMaxResends = 2;

    HttpRequest::Method method = HttpRequest::Method::Post;
    std::string url;
    std::string body = {};
    DataCallback onSuccess = {};
    // Comes for every failed attempt, so a success may follow.
    FailureCallback onFailure = {};
    // Comes when the call has failed for good, unless the player is being sent back to sign in.
    Callback<> gaveUp = {};
    // Shared with the save-data calls that come between the attempts.
    std::shared_ptr<int> resendsLeft = std::make_shared<int>(kMaxResends);
    // AwaitedCalls' ticket: whoever awaits the call waits until the last copy of it is gone.
    std::shared_ptr<const void> awaited = {};
};

}  // namespace reelpath
