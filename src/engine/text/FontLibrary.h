// The fonts and text materials that Fonts.json names, the language that texts are set in, and the glyph atlas.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/system/Files.h"
#include "engine/system/Math.h"
#include "engine/system/Service.h"
#include "engine/text/GlyphAtlas.h"

namespace reelpath {

class FontFace;

struct FontAsset {
    std::string name;
    Path regular;
    Path bold;
    std::map<std::string, int, std::less<>> faces;  // a collection's face by language; the first for any other
};

// Lengths are in em and y points up. Widths grow the glyph outwards from its edge; the outline's, and the shadow's
// together with its softness, stay within the atlas's spread.
struct FontMaterial {
    std::string name;
    Color outlineColor = Color::Clear();
    float outlineWidth = 0;
    Color shadowColor = Color::Clear();
    Vec2 shadowOffset{0};
    float shadowSoftness = 0;
    float shadowWidth = 0;
};

class FontLibrary : public Service<FontLibrary> {
public:
    // Throws an Error that names the file and the cause.
    explicit FontLibrary(const Path& resourcesFolder);
    ~FontLibrary();

    // The Find functions give null when there is none.
    const FontAsset* FindFont(std::string_view name) const;
    const FontAsset& DefaultFont() const { return *defaultFont_; }

    // By a font's name, a blank and the material's name, as "ChosunKg SDF BlackShadow".
    const FontMaterial* FindMaterial(std::string_view name) const;

    // By the material's name alone, as "BlackShadow".
    const FontMaterial* FindStyle(std::string_view material) const;

    // "zh-Hans", "zh-Hant", "en", "ja" or "ko". Picks the regional glyph forms and the line-break rules of the texts
    // that are shaped from now on.
    void SetLanguage(std::string_view tag) { language_ = tag; }
    const std::string& Language() const { return language_; }

    GlyphAtlas& Atlas() { return atlas_; }

    // Opens the face when first asked, and throws an Error if its file is damaged. It lives as long as the library.
    const FontFace& Face(const FontAsset& font, bool bold, std::string_view language);

private:
    std::map<std::string, FontAsset, std::less<>> fonts_;
    std::map<std::string, FontMaterial, std::less<>> materials_;
    const FontAsset* defaultFont_ = nullptr;
    std::string language_ = "en";
    std::map<std::pair<std::string, int>, std::unique_ptr<FontFace>> faces_;
    GlyphAtlas atlas_;
};

}  // namespace reelpath
