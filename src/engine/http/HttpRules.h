// The rules of the protocol that need no connection: addresses, headers, redirects and byte ranges.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/http/HttpClient.h"

namespace reelpath {

struct HttpOrigin {
    // Throws an Error unless `url` is an http or https address.
    static HttpOrigin Of(const std::string& url);

    bool IsLoopback() const;
    bool operator==(const HttpOrigin&) const = default;

    bool secure = false;
    std::string host;
    std::string port;
};

struct ContentRange {
    // None unless the text is well formed and its numbers agree.
    static std::optional<ContentRange> Parse(std::string_view text);

    // Both are 0 in the refusal of a range, which tells the total alone.
    std::int64_t begin = 0;
    std::int64_t end = 0;
    std::optional<std::int64_t> total;
};

std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name);
std::optional<std::int64_t> ContentLength(const HttpHeaders& headers);

// Of the head of a request or a reply, all lines together. libcurl holds no header line longer than this.
inline constexpr size_t kMaxHeadBytes = 100 << 10;

// Throws an Error for a name or value that could break out of its line, or for a head over kMaxHeadBytes.
void CheckHeaders(const HttpHeaders& headers);

bool IsRedirect(int status);

// What to send to `location`, an absolute address. Throws an Error when it is not safe to follow.
HttpRequest Redirected(HttpRequest request, int status, const std::string& location);

}  // namespace reelpath
