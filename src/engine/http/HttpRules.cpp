/*
 * Decides, without touching the network, whether an address, a header or a redirect is acceptable,
 * and reads the byte counts and ranges that servers announce. Addresses are reduced to an
 * HttpOrigin, whose comparison tells whether a redirect stays on the same server. Malformed input
 * from a server gives an empty optional, while a request that must not be sent throws an Error.
 */
#include "engine/http/HttpRules.h"

#include <algorithm>
#include <memory>

#include <arpa/inet.h>
#include <curl/curl.h>

#include "engine/system/Error.h"
#include "engine/system/Parse.h"

namespace reelpath {
namespace {

// Far beyond any real file, and far enough from the end of the type for sums of offsets.
constexpr std::int64_t kMaxByteCount = std::int64_t{1} << 60;

// Changes ASCII letters alone and ignores the locale, so names compare alike on every system.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

void RemoveHeader(HttpHeaders& headers, std::string_view name) {
    std::erase_if(headers, [&](const auto& header) { return SameName(header.first, name); });
}

std::optional<std::int64_t> ParseByteCount(std::string_view text) {
    const auto count = ParseNumber<std::int64_t>(text);
    return count && *count >= 0 && *count <= kMaxByteCount ? count : std::nullopt;
}

std::string UrlPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK) return {};
    std::string result = text;
    curl_free(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

}  // namespace

HttpOrigin HttpOrigin::Of(const std::string& url) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
    // libcurl reads the address as a C string and would stop at a null character, so the part
    // behind it would go unchecked.
    const bool valid = url.find('\0') == url.npos && !curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0);
    const std::string scheme = valid ? UrlPart(parsed.get(), CURLUPART_SCHEME) : "";
    if (scheme != "http" && scheme != "https") throw Error("not an http or https address");
    return {scheme == "https", UrlPart(parsed.get(), CURLUPART_HOST), UrlPart(parsed.get(), CURLUPART_PORT)};
}

bool HttpOrigin::IsLoopback() const {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host.ends_with(".localhost") || host == "[::1]";
}

std::optional<ContentRange> ContentRange::Parse(std::string_view text) {
    const auto words = SplitWords(text);
    if (words.size() != 2 || !SameName(words[0], "bytes")) return std::nullopt;
    const auto halves = Split(words[1], '/');
    if (halves.size() != 2) return std::nullopt;

    const auto total = ParseByteCount(halves[1]);
    if (!total && halves[1] != "*") return std::nullopt;
    if (total && halves[0] == "*") return ContentRange{.total = total};

    const auto bounds = Split(halves[0], '-');
    const auto first = ParseByteCount(bounds.front());
    const auto last = ParseByteCount(bounds.back());
    // Without a dash, front and back are the same piece, so the number of pieces has to be checked
    // too. The limit in ParseByteCount keeps the addition below from overflowing.
    if (bounds.size() != 2 || !first || !last || *last < *first || (total && *first >= *total)) return std::nullopt;
    // Some servers repeat the range that was asked for, though the file ends sooner.
    return ContentRange{*first, std::min(*last + 1, total.value_or(kMaxByteCount)), total};
}

std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name) {
    for (const auto& [key, value] : headers) {
        if (SameName(key, name)) return value;
    }
    return std::nullopt;
}

std::optional<std::int64_t> ContentLength(const HttpHeaders& headers) {
    // A transfer encoding frames the body by itself, so a length given beside it says nothing
    // reliable about the size.
    if (FindHeader(headers, "Transfer-Encoding")) return std::nullopt;
    return ParseByteCount(FindHeader(headers, "Content-Length").value_or(""));
}

void CheckHeaders(const HttpHeaders& headers) {
    // A colon would end the name early, and libcurl gives a semicolon after a name a meaning of
    // its own.
    const auto fitsName = [](char c) { return c > ' ' && c <= '~' && c != ':' && c != ';'; };
    const auto endsLine = [](char c) { return c == '\r' || c == '\n' || c == '\0'; };
    size_t bytes = 0;
    for (const auto& [name, value] : headers) {
        if (name.empty() || !std::ranges::all_of(name, fitsName) || std::ranges::any_of(value, endsLine)) {
            throw Error("a request header is malformed");
        }
        // The 4 stands for the colon, the space and the line end that go with each header.
        bytes += name.size() + value.size() + 4;
    }
    // libcurl would refuse it as "Out of memory", and servers with a 431 long before.
    if (bytes > kMaxHeadBytes) throw Error("a request header over {} KB", kMaxHeadBytes / 1024);
}

bool IsRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

HttpRequest Redirected(HttpRequest request, int status, const std::string& location) {
    const HttpOrigin from = HttpOrigin::Of(request.url);
    const HttpOrigin to = HttpOrigin::Of(location);
    if (from.secure && !to.secure) throw Error("refused a redirect from https to http");

    request.url = location;
    // A POST answered with 301, 302 or 303 goes on as a GET without its body; 307 and 308 keep
    // method and body.
    if (request.method == HttpRequest::Method::Post && status != 307 && status != 308) {
        request.method = HttpRequest::Method::Get;
        request.body.clear();
        RemoveHeader(request.headers, "Content-Type");
    }
    // Same scheme, host and port: credentials may stay. Past this point the request goes to
    // another origin, and a move from http to https on one host counts as such.
    if (from == to) return request;

    // A body may hold a token or a password. A GET can do without it; a POST cannot.
    if (request.method == HttpRequest::Method::Post) throw Error("refused a redirect of a POST to another server");
    request.body.clear();
    for (const char* name : {"Authorization", "Cookie", "Host"}) RemoveHeader(request.headers, name);
    return request;
}

}  // namespace reelpath
