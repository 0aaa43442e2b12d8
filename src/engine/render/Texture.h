// A picture on the graphics device. Colours have premultiplied alpha, and v = 0 is the first row.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/Bitmap.h"
#include "engine/scene/Changes.h"

namespace reelpath {

class Texture : public std::enable_shared_from_this<Texture> {
public:
    enum class Format { Rgba, Gray };

    explicit Texture(PixelSize size, Format format = Format::Rgba);
    explicit Texture(const Bitmap& bitmap);
    Texture(const Texture&) = delete;
    virtual ~Texture();

    PixelSize Size() const { return size_; }
    unsigned Id() const { return id_; }

    // Differs whenever the content does.
    Changes::Stamp Stamp() const { return stamp_; }

    // `rows` points at the first of the rows, which lie `stride` bytes apart.
    void Upload(const std::uint8_t* rows, int stride, int firstRow, int rowCount);

protected:
    void MarkChanged() { stamp_ = Changes::MarkPicture(); }

private:
    PixelSize size_;
    Format format_;
    unsigned id_ = 0;
    Changes::Stamp stamp_ = Changes::MarkPicture();
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace reelpath
