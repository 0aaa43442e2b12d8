#include "engine/text/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace reelpath {
namespace {

constexpr float kFar = 1e4f;  // pixels

// The rows or the columns of a picture.
struct Lines {
    int count;
    int stride;  // from one line to the next
    int length;
    int step;  // from one pixel of a line to the next
};

bool IsInside(std::uint8_t coverage) {
    return coverage >= 128;
}

// For every pixel, how far away the edge crosses its own line.
void MeasureAlong(const std::uint8_t* coverage, const Lines& lines, float* distances) {
    for (int line = 0; line < lines.count; ++line) {
        const std::uint8_t* in = coverage + line * lines.stride;
        float* out = distances + line * lines.stride;
        float previous = -kFar;
        int done = 0;
        const auto fillUpTo = [&](int end, float crossing) {
            for (; done < end; ++done) out[done * lines.step] = std::min(done - previous, crossing - done);
            previous = crossing;
        };
        for (int i = 1; i < lines.length; ++i) {
            const std::uint8_t before = in[(i - 1) * lines.step];
            const std::uint8_t here = in[i * lines.step];
            if (IsInside(before) == IsInside(here)) continue;
            // The ink in the two pixels tells how far it reaches past the inner one's centre.
            const float reach = (before + here) / 255.f - 0.5f;
            fillUpTo(i, IsInside(before) ? i - 1 + reach : i - reach);
        }
        fillUpTo(lines.length, kFar);
    }
}

// Lowers `squares` to the squared distance of the nearest crossing in any line, given `along` from the lines that run
// across these. Each pixel offers a parabola; their lower envelope is the answer, in linear time.
void CombineAcross(const float* along, const Lines& lines, float spread, float* squares) {
    struct Parabola {
        float at;
        float height;
        float lowestFrom;
    };
    std::vector<Parabola> storage(lines.length);
    Parabola* envelope = storage.data();
    for (int line = 0; line < lines.count; ++line) {
        int count = 0;
        for (int i = 0; i < lines.length; ++i) {
            const float distance = along[line * lines.stride + i * lines.step];
            if (distance > spread) continue;
            Parabola next{static_cast<float>(i), distance * distance, -kFar};
            for (; count > 0; --count) {
                const Parabola& last = envelope[count - 1];
                next.lowestFrom = ((next.height - last.height) / (next.at - last.at) + next.at + last.at) / 2;
                if (next.lowestFrom > last.lowestFrom) break;
            }
            envelope[count++] = next;
        }
        for (int i = 0, lowest = 0; count > 0 && i < lines.length; ++i) {
            while (lowest + 1 < count && envelope[lowest + 1].lowestFrom < i) ++lowest;
            const float across = i - envelope[lowest].at;
            float& square = squares[line * lines.stride + i * lines.step];
            square = std::min(square, across * across + envelope[lowest].height);
        }
    }
}

// Crossings are too far apart for a pixel that the edge runs through. Its distance is that of the straight edge which,
// at the slope that the neighbours show, covers as much of it.
float DistanceWithinPixel(const std::uint8_t* pixel, int width) {
    const int rising = pixel[width + 1] - pixel[-width - 1];
    const int falling = pixel[-width + 1] - pixel[width - 1];
    const float x = std::abs(2 * (pixel[1] - pixel[-1]) + rising + falling);
    const float y = std::abs(2 * (pixel[width] - pixel[-width]) + rising - falling);
    const float smallerPart = std::min<int>(*pixel, 255 - *pixel) / 255.f;
    if (x == 0 || y == 0) return 0.5f - smallerPart;

    const float length = std::sqrt(x * x + y * y);
    const float major = std::max(x, y) / length;
    const float minor = std::min(x, y) / length;
    const bool cutsCorner = 2 * major * smallerPart < minor;
    return cutsCorner ? (major + minor) / 2 - std::sqrt(2 * major * minor * smallerPart) : (0.5f - smallerPart) * major;
}

}  // namespace

std::vector<std::uint8_t> DistanceField(std::span<const std::uint8_t> coverage, PixelSize size, float spread) {
    const Lines rows{size.y, size.x, size.x, 1};
    const Lines columns{size.x, 1, size.y, size.x};
    std::vector<float> along(coverage.size());
    std::vector<float> squares(coverage.size(), spread * spread);
    MeasureAlong(coverage.data(), rows, along.data());
    CombineAcross(along.data(), columns, spread, squares.data());
    MeasureAlong(coverage.data(), columns, along.data());
    CombineAcross(along.data(), rows, spread, squares.data());

    std::vector<std::uint8_t> field(coverage.size());
    const float levelsPerPixel = 127 / spread;
    for (size_t i = 0; i < field.size(); ++i) {
        float distance = std::sqrt(squares[i]);
        if (coverage[i] != 0 && coverage[i] != 255 && distance < 1)
            distance = DistanceWithinPixel(&coverage[i], size.x);
        field[i] = static_cast<std::uint8_t>(128.5f + (IsInside(coverage[i]) ? distance : -distance) * levelsPerPixel);
    }
    return field;
}

}  // namespace reelpath
