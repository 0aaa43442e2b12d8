// The folder of clips: tells their addresses, and serves them whole or in ranges.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <httplib.h>

namespace reelpath {

class Videos {
public:
    // Its group is the video's name.
    static constexpr char kRoute[] = R"(/videos/(.+)\.mp4)";

    explicit Videos(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // Takes the text of a QueryResourceReq and gives that of the reply. Throws a Refusal or a JsonError.
    std::string Query(std::string_view body, std::string_view origin) const;

    void Serve(const std::string& name, const httplib::Ranges& ranges, httplib::Response& response) const;

private:
    std::optional<std::filesystem::path> Find(const std::string& name) const;

    std::filesystem::path folder_;
};

}  // namespace reelpath
