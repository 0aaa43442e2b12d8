// A picture in main memory: four bytes to a pixel, the bottom row first.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/system/Files.h"
#include "engine/system/Math.h"

namespace reelpath {

struct Bitmap {
    // These three throw an Error that names the file.
    static Bitmap LoadPng(const Path& file);
    static PixelSize ReadPngSize(const Path& file);
    void SavePng(const Path& file) const;

    Color At(PixelSize pixel) const;
    void PremultiplyAlpha();

    PixelSize size{0};
    std::vector<std::uint8_t> pixels;
};

}  // namespace reelpath
