#include "Videos.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <memory>

#include <fmt/core.h>

#include "ServerCodes.h"
#include "api/Json.h"
#include "api/Messages.h"
#include "rules/Refusal.h"

namespace reelpath {
namespace {

constexpr int kOk = 200;
constexpr int kPartialContent = 206;
constexpr int kNotFound = 404;
constexpr int kRangeNotSatisfiable = 416;
constexpr size_t kChunkSize = 64 << 10;

struct Stretch {
    std::int64_t begin;
    std::int64_t end;
};

// A bound that the header leaves out is negative.
Stretch Clamped(const httplib::Range& range, std::int64_t size) {
    const auto [first, last] = range;
    if (first < 0) return {size - std::clamp<std::int64_t>(last, 0, size), size};
    return {first, last < 0 || last >= size ? size : last + 1};
}

std::string Escaped(std::string_view name) {
    std::string text;
    for (const unsigned char c : name) {
        const bool isPlain = std::isalnum(c) || c == '-' || c == '_' || c == '.';
        text += isPlain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return text;
}

}  // namespace

std::string Videos::Query(std::string_view body, std::string_view origin) const {
    const std::string name = ReadJson<v1::QueryResourceReq>(body).resource_id();
    if (!Find(name)) throw Refusal(ServerCode::VideoNotFound, fmt::format("There is no video \"{}\"", name));
    v1::QueryResourceResp reply;
    reply.set_url(fmt::format("{}/videos/{}.mp4", origin, Escaped(name)));
    return WriteJson(reply);
}

void Videos::Serve(const std::string& name, const httplib::Ranges& ranges, httplib::Response& response) const {
    const auto file = std::make_shared<std::ifstream>(Find(name).value_or(""), std::ios::binary | std::ios::ate);
    if (!*file) {
        response.status = kNotFound;
        return;
    }
    const std::int64_t size = file->tellg();

    // A server may answer several ranges with the whole file.
    const bool isPart = ranges.size() == 1;
    const Stretch stretch = isPart ? Clamped(ranges.front(), size) : Stretch{0, size};
    if (isPart && stretch.begin >= stretch.end) {
        response.status = kRangeNotSatisfiable;
        return response.set_header("Content-Range", fmt::format("bytes */{}", size));
    }
    response.status = isPart ? kPartialContent : kOk;
    response.set_header("Accept-Ranges", "bytes");
    if (isPart) {
        response.set_header("Content-Range", fmt::format("bytes {}-{}/{}", stretch.begin, stretch.end - 1, size));
    }
    // To the library, a length of 0 is an unknown one.
    if (size == 0) return;

    const auto sendChunk = [file, stretch](size_t offset, size_t left, httplib::DataSink& sink) {
        std::string chunk(std::min(left, kChunkSize), '\0');
        file->seekg(stretch.begin + static_cast<std::int64_t>(offset));
        return file->read(chunk.data(), std::ssize(chunk)) && sink.write(chunk.data(), chunk.size());
    };
    response.set_content_provider(stretch.end - stretch.begin, "video/mp4", sendChunk);
}

std::optional<std::filesystem::path> Videos::Find(const std::string& name) const {
    // Without a slash and with the extension, even ".." is the name of a file in the folder.
    if (name.empty() || name.find('/') != name.npos || name.find('\0') != name.npos) return std::nullopt;
    const std::filesystem::path file = folder_ / (name + ".mp4");
    std::error_code ignored;
    return is_regular_file(file, ignored) ? std::optional(file) : std::nullopt;
}

}  // namespace reelpath
