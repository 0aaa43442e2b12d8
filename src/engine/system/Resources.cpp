/*
 * Turns resource names into shared objects. Locate finds the file below the folder, and Load runs
 * the given loader on it at the first request and keeps the result in the cache of that type. The
 * public loaders differ only in extension, cache and parsing, except LoadSprites, which lists a
 * folder and goes through LoadSprite for each name.
 */
#include "engine/system/Resources.h"

#include <algorithm>
#include <cstring>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/system/Error.h"
#include "engine/ui/LayoutValue.h"

namespace reelpath {

std::optional<Path> Resources::Locate(std::string_view name, std::string_view extension) const {
    const auto file = PathInside(folder_, std::string(name).append(extension));
    return file && IsFile(*file) ? file : std::nullopt;
}

template <class T, class Loader>
std::shared_ptr<T> Resources::Load(Cache<T>& cache, std::string_view name, std::string_view extension, Loader load) {
    // Only successes are cached: a name that had no file, or whose loader threw, is looked for
    // again at the next call.
    if (const auto cached = cache.find(name); cached != cache.end()) return cached->second;
    const auto file = Locate(name, extension);
    if (!file) return nullptr;
    try {
        return cache.emplace(name, load(*file)).first->second;
    } catch (const std::exception& failure) {
        throw Error("the resource {}{} is damaged: {}", name, extension, failure.what());
    }
}

SpritePtr Resources::LoadSprite(std::string_view name) {
    return Load(sprites_, name, ".png", [&](const Path& file) {
        const auto border = Locate(name, ".border");
        return std::make_shared<Sprite>(file, border ? ParseValue<Insets>(ReadFile(*border)) : Insets{});
    });
}

std::vector<SpritePtr> Resources::LoadSprites(std::string_view folder) {
    std::vector<std::string> names;
    std::error_code missing;
    // With the error code a folder that cannot be opened gives no entries instead of an exception,
    // so the result is an empty list.
    for (const auto& entry : std::filesystem::directory_iterator(PathInside(folder_, folder).value_or(""), missing)) {
        if (entry.path().extension() == ".png") names.push_back(entry.path().stem());
    }
    // The file system lists entries in no particular order.
    std::ranges::sort(names, [](const auto& a, const auto& b) { return strverscmp(a.c_str(), b.c_str()) < 0; });

    std::vector<SpritePtr> sprites;
    for (const std::string& name : names) {
        if (SpritePtr sprite = LoadSprite(fmt::format("{}/{}", folder, name))) sprites.push_back(std::move(sprite));
    }
    return sprites;
}

ShaderPtr Resources::LoadShader(std::string_view name) {
    return Load(shaders_, name, ".frag",
                [&](const Path& file) { return std::make_shared<Shader>(std::string(name), ReadFile(file)); });
}

MaterialPtr Resources::LoadMaterial(std::string_view name) {
    return Load(materials_, name, ".material", [&](const Path& file) { return ParseMaterial(file); });
}

MaterialPtr Resources::ParseMaterial(const Path& file) {
    // Errors thrown in here, such as a missing "shader" key or an array with fewer than four
    // numbers, reach the caller through Load, which adds the material's name.
    auto json = nlohmann::json::parse(ReadFile(file));
    const auto material = std::make_shared<Material>(ParseValue<ShaderPtr>(json.at("shader").get<std::string>()));
    // The shader is not a property, so it must be gone before the loop.
    json.erase("shader");
    for (const auto& [property, value] : json.items()) {
        if (value.is_string()) {
            material->SetTexture(property, ParseValue<SpritePtr>(value.get<std::string>())->GetTexture());
        } else if (value.is_array()) {
            const auto [x, y, z, w] = value.get<std::array<float, 4>>();
            material->SetVector(property, {x, y, z, w});
        } else {
            material->SetFloat(property, value.get<float>());
        }
    }
    return material;
}

std::shared_ptr<const AnimationClip> Resources::LoadClip(std::string_view name) {
    return Load(clips_, name, ".clip",
                [](const Path& file) { return std::make_shared<AnimationClip>(AnimationClip::Parse(ReadFile(file))); });
}

}  // namespace reelpath
