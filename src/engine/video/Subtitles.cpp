#include "engine/video/Subtitles.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/text/Utf8.h"
#include "engine/video/SubtitleEncoding.h"
#include "engine/video/SubtitleLine.h"

namespace reelpath {
namespace {

constexpr size_t kNone = std::string_view::npos;
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kArrow = "-->";
constexpr char32_t kByteOrderMark = 0xFEFF;

// Valid UTF-8 whose only control character is "\n".
std::string Normalize(std::string_view bytes) {
    std::string text;
    size_t returns = 0;
    for (const char32_t c : DecodeSubtitleFile(bytes)) {
        if (c == '\r') {
            ++returns;
            continue;
        }
        // A file that was converted to CRLF twice ends its lines with CR CR LF.
        text.append(c == '\n' ? 1 : returns, '\n');
        returns = 0;
        if (c == '\t') text += ' ';
        if (!IsControlCharacter(c) && c != kByteOrderMark) AppendUtf8(text, c);
    }
    return text;
}

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    return first == kNone ? std::string_view() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        parts.push_back(Trim(text.substr(start, end - start)));
        start = end + 1;
    }
    return parts;
}

bool IsNumber(std::string_view text) {
    return !text.empty() && text.find_first_not_of(kDigits) == kNone;
}

double ToNumber(std::string_view digits) {
    double number = 0;
    for (const char digit : digits) number = number * 10 + (digit - '0');
    return number;
}

// "[hours:]minutes:seconds[,fraction]" in seconds. Whatever follows a blank is ignored.
std::optional<double> ParseTime(std::string_view text) {
    text = Trim(text);
    text = text.substr(0, text.find(' '));
    const size_t point = text.find_first_of(",.");
    const auto fields = Split(text.substr(0, point), ':');
    if (fields.size() < 2 || fields.size() > 3 || !std::ranges::all_of(fields, IsNumber)) return {};
    double seconds = 0;
    for (const std::string_view field : fields) seconds = seconds * 60 + ToNumber(field);

    const std::string_view fraction = point == kNone ? "" : text.substr(point + 1, 3);
    if (!fraction.empty() && !IsNumber(fraction)) return {};
    // Dividing once, at the end, gives the very double that the same time has when written as a decimal.
    const double scale = std::pow(10.0, fraction.size());
    return (seconds * scale + ToNumber(fraction)) / scale;
}

// Also true for a line with one damaged time, whose text must not be taken for more of the cue before.
bool IsTiming(std::string_view line) {
    const size_t arrow = line.find(kArrow);
    if (arrow == kNone) return false;
    const std::string_view start = Trim(line.substr(0, arrow));
    return start.find(' ') == kNone && (ParseTime(start) || ParseTime(line.substr(arrow + kArrow.size())));
}

void AppendLine(std::string& text, std::string_view line) {
    if (!text.empty() && !line.empty()) text += '\n';
    text += line;
}

// The text that begins at `first`, up to a blank line or the next cue.
std::string ReadText(const std::vector<std::string_view>& lines, size_t first) {
    while (first < lines.size() && lines[first].empty()) ++first;
    std::string text;
    for (size_t i = first; i < lines.size() && !lines[i].empty() && !IsTiming(lines[i]); ++i) {
        if (IsNumber(lines[i]) && i + 1 < lines.size() && IsTiming(lines[i + 1])) break;
        const std::string plain = PlainSubtitleLine(lines[i]);
        for (const std::string_view part : Split(plain, '\n')) AppendLine(text, part);
    }
    return text;
}

}  // namespace

Subtitles Subtitles::Parse(std::string_view srt) {
    const std::string content = Normalize(srt);
    const auto lines = Split(content, '\n');
    Subtitles subtitles;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!IsTiming(lines[i])) continue;
        const size_t arrow = lines[i].find(kArrow);
        const auto start = ParseTime(lines[i].substr(0, arrow));
        const auto end = ParseTime(lines[i].substr(arrow + kArrow.size()));
        if (!start || !end || *end <= *start) continue;
        std::string text = ReadText(lines, i + 1);
        if (!text.empty()) subtitles.cues_.push_back({*start, *end, std::move(text)});
    }

    std::ranges::stable_sort(subtitles.cues_, {}, &Cue::start);
    double latestEnd = 0;
    for (Cue& cue : subtitles.cues_) cue.latestEnd = latestEnd = std::max(latestEnd, cue.end);
    return subtitles;
}

std::string Subtitles::TextAt(double seconds) const {
    std::string text;
    auto cue = std::ranges::upper_bound(cues_, seconds, {}, &Cue::latestEnd);
    for (; cue != cues_.end() && cue->start <= seconds; ++cue) {
        if (seconds < cue->end) AppendLine(text, cue->text);
    }
    return text;
}

}  // namespace reelpath
