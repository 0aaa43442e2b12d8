// The built-in resources, by name: a name is a path below the game's "Resources" folder, without extension.
// Each is loaded once. A name that is missing, or would leave the folder, gives null; a damaged file throws an Error.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/system/Files.h"
#include "engine/system/Service.h"

namespace reelpath {

struct AnimationClip;

class Resources : public Service<Resources> {
public:
    explicit Resources(Path folder) : folder_(std::move(folder)) {}

    // "name.png", with its nine-slice edges in "name.border" if it has any.
    SpritePtr LoadSprite(std::string_view name);

    // Every sprite of a folder, which may be a sheet or the frames of an animation; "f2" comes before "f10".
    std::vector<SpritePtr> LoadSprites(std::string_view folder);

    // "name.frag".
    ShaderPtr LoadShader(std::string_view name);

    // "name.material", a JSON object: "shader" names one, and every other key is a property, whose value is a number,
    // four numbers or a sprite's name. All who load it share it.
    MaterialPtr LoadMaterial(std::string_view name);

    // "name.clip".
    std::shared_ptr<const AnimationClip> LoadClip(std::string_view name);

    // The file of a resource; none when it is not there.
    std::optional<Path> Locate(std::string_view name, std::string_view extension) const;

private:
    template <class T>
    using Cache = std::map<std::string, std::shared_ptr<T>, std::less<>>;

    template <class T, class Loader>
    std::shared_ptr<T> Load(Cache<T>& cache, std::string_view name, std::string_view extension, Loader load);

    MaterialPtr ParseMaterial(const Path& file);

    Path folder_;
    Cache<const Sprite> sprites_;
    Cache<const Shader> shaders_;
    Cache<Material> materials_;
    Cache<const AnimationClip> clips_;
};

}  // namespace reelpath
