/*
 * Moves pictures between PNG files and rows of RGBA bytes. SDL surfaces begin with the top row and
 * a Bitmap with the bottom one, so loading and saving both flip through RowFromBottom. Alpha is
 * kept as the file has it until PremultiplyAlpha is called.
 */
#include "engine/render/Bitmap.h"

#include <cstring>
#include <fstream>
#include <memory>

#include <SDL_image.h>

#include "engine/system/Error.h"

namespace reelpath {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

constexpr int kLargestSide = 16384;

// Row 0 is the last one of the surface: with a height of 3 it starts at 2 * pitch. The pitch can
// exceed the width times four, so callers copy row by row.
std::uint8_t* RowFromBottom(const Surface& surface, int row) {
    return static_cast<std::uint8_t*>(surface->pixels) + static_cast<size_t>(surface->h - 1 - row) * surface->pitch;
}

}  // namespace

Bitmap Bitmap::LoadPng(const Path& file) {
    const Surface loaded(IMG_LoadTyped_RW(SDL_RWFromFile(file.c_str(), "rb"), true, "PNG"));
    const Surface rgba(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba) throw Error("cannot read the picture {}: {}", file.string(), SDL_GetError());

    const size_t stride = rgba->w * size_t{4};
    Bitmap bitmap{{rgba->w, rgba->h}, std::vector<std::uint8_t>(stride * rgba->h)};
    for (int y = 0; y < rgba->h; ++y) std::memcpy(&bitmap.pixels[y * stride], RowFromBottom(rgba, y), stride);
    return bitmap;
}

PixelSize Bitmap::ReadPngSize(const Path& file) {
    // A PNG starts with 8 signature bytes, then the length and name of its first chunk, 4 bytes
    // each; width and height follow at byte 16, big-endian.
    struct {
        char signature[16];
        Uint32 width, height;
    } header{};
    // A file that cannot be opened leaves the header zeroed, and the signature test below then
    // fails.
    std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(&header), sizeof header);
    const PixelSize size(SDL_SwapBE32(header.width), SDL_SwapBE32(header.height));
    if (std::memcmp(header.signature, "\x89PNG", 4) != 0 || size != glm::clamp(size, 1, kLargestSide)) {
        throw Error("{} is not a PNG picture of at most {} pixels a side", file.string(), kLargestSide);
    }
    return size;
}

void Bitmap::SavePng(const Path& file) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32));
    const size_t stride = size.x * size_t{4};
    for (int y = 0; surface && y < size.y; ++y) std::memcpy(RowFromBottom(surface, y), &pixels[y * stride], stride);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw Error("cannot write the picture {}: {}", file.string(), SDL_GetError());
    }
}

Color Bitmap::At(PixelSize pixel) const {
    // Pixel (1, 2) of a picture 10 wide starts at byte (2 * 10 + 1) * 4 = 84.
    const std::uint8_t* p = &pixels.at((static_cast<size_t>(pixel.y) * size.x + pixel.x) * 4);
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

// Must run once per picture, since a second run would darken it again. Adding 127 rounds to
// nearest: 200 at alpha 128 gives 25727 / 255 = 100.
void Bitmap::PremultiplyAlpha() {
    for (size_t i = 0; i < pixels.size(); i += 4) {
        const unsigned alpha = pixels[i + 3];
        if (alpha == 255) continue;
        for (size_t channel = i; channel < i + 3; ++channel) pixels[channel] = (pixels[channel] * alpha + 127) / 255;
    }
}

}  // namespace reelpath
