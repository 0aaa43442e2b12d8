// The downloader's rules over plain values: which names may become files, when a file counts as complete, and how
// byte counts and progress are shown.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace reelpath::DownloadRules {

// The address of a Video row. One that starts with "{0}" is on the game's own server, whose origin (without a slash at
// its end) takes that place; any other is used as it stands.
std::string FilledAddress(std::string_view url, std::string_view serverOrigin);

// A name that stays inside the video folder: not empty, not "." or "..", and with no separator or NUL in it.
bool IsSafeFileName(std::string_view name);

// A file of `length` bytes (none when there is no file) is whole when it has the size the server announced. An
// unknown size (0) never matches, so that an empty file is not taken for a finished one.
bool IsComplete(std::optional<std::int64_t> length, std::int64_t announcedSize);

// A Content-Length text as a byte count; none when it is not a whole number of bytes.
std::optional<std::int64_t> ParseSize(std::string_view text);

// "512 B", "1.5 KB", "1 MB": at most two decimals, up to gigabytes.
std::string FormatBytes(std::int64_t bytes);

// `done` of `total` as a fraction in [0, 1]; 0 while the total is unknown.
float Fraction(std::int64_t done, std::int64_t total);

// The name of the file that a download is written to until it is whole.
std::string PartialFileName(std::string_view fileName);

}  // namespace reelpath::DownloadRules
