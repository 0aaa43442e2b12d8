/*
 * Reads Fonts.json once, in the constructor, into maps of fonts and materials, and checks every
 * entry on the way. The Find functions then hand out pointers into these maps, which stay valid
 * because nothing is added later. Font files are opened only when Face first asks for them, and
 * are kept by path and face number.
 */
#include "engine/text/FontLibrary.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/system/Error.h"
#include "engine/system/Parse.h"
#include "engine/text/FontFace.h"

namespace reelpath {
namespace {

using Json = nlohmann::json;

// The maps compare with std::less<>, so a string_view is looked up without building a string.
template <class Map>
const typename Map::mapped_type* FindIn(const Map& map, std::string_view name) {
    const auto found = map.find(name);
    return found == map.end() ? nullptr : &found->second;
}

// A missing file is reported while the library loads, a damaged one only when Face opens it.
Path ReadFontPath(const Json& value, const Path& folder) {
    const auto name = value.get<std::string>();
    const std::optional<Path> path = PathInside(folder, name);
    if (!path) throw Error("the font file \"{}\" is outside the resources folder", name);
    if (!IsFile(*path)) throw Error("the font file {} is missing", path->string());
    return *path;
}

// Both weights are required, since `at` throws without them, while "faces" may be left out.
FontAsset ReadFont(const std::string& name, const Json& json, const Path& folder) {
    FontAsset font{name, ReadFontPath(json.at("regular"), folder), ReadFontPath(json.at("bold"), folder), {}};
    for (const auto& [language, face] : json.value("faces", Json::object_t())) {
        // Without this check, `get<int>` would accept -1 and cut 1.5 down to 1.
        if (!face.is_number_unsigned()) throw Error("{} is not the number of a face", face.dump());
        font.faces[language] = face.get<int>();
    }
    return font;
}

Color ReadColor(const Json& value) {
    const std::optional<Color> color = ParseColor(value.get<std::string>());
    if (!color) throw Error("{} is not a colour", value.dump());
    return *color;
}

FontMaterial ReadMaterial(const std::string& name, const Json& json) {
    // Keys that the file leaves out keep the defaults of FontMaterial.
    FontMaterial material{name};
    for (const auto& [key, value] : json.get<Json::object_t>()) {
        if (key == "outlineColor") {
            material.outlineColor = ReadColor(value);
        } else if (key == "outlineWidth") {
            material.outlineWidth = value.get<float>();
        } else if (key == "shadowColor") {
            material.shadowColor = ReadColor(value);
        } else if (key == "shadowOffset") {
            material.shadowOffset = {value.at(0).get<float>(), value.at(1).get<float>()};
        } else if (key == "shadowSoftness") {
            material.shadowSoftness = value.get<float>();
        } else if (key == "shadowWidth") {
            material.shadowWidth = value.get<float>();
        } else {
            // A misspelt key would otherwise leave its default in place unnoticed.
            throw Error("the material \"{}\" has the unknown key \"{}\"", name, key);
        }
    }
    // Past the spread a glyph's whole quad would be painted.
    if (std::max(material.outlineWidth, material.shadowWidth) + material.shadowSoftness > GlyphAtlas::kSpread) {
        // The spread is 13 / 64 = 0.203125 em. A shadow width of 0.15 with a softness of 0.1 makes
        // 0.25 and is refused; 0.1 with 0.1 passes. The softness is added to the wider of the two
        // widths, even if that is the outline's.
        throw Error("the material \"{}\" reaches further than {} em", name, GlyphAtlas::kSpread);
    }
    return material;
}

}  // namespace

FontLibrary::FontLibrary(const Path& resourcesFolder) {
    const Path file = resourcesFolder / "Fonts.json";
    const std::string content = ReadFile(file);
    try {
        const Json json = Json::parse(content);
        for (const auto& [name, font] : json.at("fonts").get<Json::object_t>()) {
            fonts_[name] = ReadFont(name, font, resourcesFolder);
        }
        for (const auto& [name, material] : json.value("materials", Json::object_t())) {
            materials_[name] = ReadMaterial(name, material);
        }
        // Points into `fonts_`, so the fonts must have been read by now.
        defaultFont_ = FindFont(json.at("default").get<std::string>());
        if (!defaultFont_) throw Error("the default font {} is not among the fonts", json.at("default").dump());
    } catch (const std::exception& failure) {
        // Adds the file's name to whatever went wrong above, including the JSON library's own
        // errors for bad syntax, absent keys and wrong types.
        throw Error("{}: {}", file.string(), failure.what());
    }
}

// Defined here because the header only declares FontFace, and deleting the faces needs the whole
// class.
FontLibrary::~FontLibrary() = default;

const FontAsset* FontLibrary::FindFont(std::string_view name) const {
    return FindIn(fonts_, name);
}

const FontMaterial* FontLibrary::FindMaterial(std::string_view name) const {
    // Font names may hold blanks themselves, so the last one divides: "ChosunKg SDF BlackShadow"
    // is the font "ChosunKg SDF" and the material "BlackShadow". The font only has to exist;
    // materials are shared by all fonts.
    const size_t blank = name.rfind(' ');
    return blank != name.npos && FindFont(name.substr(0, blank)) ? FindStyle(name.substr(blank + 1)) : nullptr;
}

const FontMaterial* FontLibrary::FindStyle(std::string_view material) const {
    return FindIn(materials_, material);
}

const FontFace& FontLibrary::Face(const FontAsset& font, bool bold, std::string_view language) {
    const Path& file = bold ? font.bold : font.regular;
    const int* regional = FindIn(font.faces, language);
    const int index = regional ? *regional : 0;
    // Fonts that name the same file and number share one face. If opening throws, the slot stays
    // empty and the next call tries again.
    std::unique_ptr<FontFace>& face = faces_[{file.string(), index}];
    if (!face) face = std::make_unique<FontFace>(file, index);
    return *face;
}

}  // namespace reelpath
