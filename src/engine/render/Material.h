// A shader with values for its properties. Copy one to give an object values of its own.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace reelpath {

class Material {
public:
    explicit Material(ShaderPtr shader) : shader_(std::move(shader)) {}

    // A property is the shader's uniform of that name: a float, a vec4 or a sampler2D.
    void SetFloat(const std::string& name, float value) { Set(name, value); }
    void SetVector(const std::string& name, Vec4 value) { Set(name, value); }
    void SetTexture(const std::string& name, TexturePtr value) { Set(name, std::move(value)); }

    // Differs whenever a property does.
    Changes::Stamp Stamp() const { return stamp_; }

    // Makes this the material of what is drawn next; false when its shader is broken.
    bool Use(int pass) const;

private:
    using Value = std::variant<float, Vec4, TexturePtr>;

    void Set(const std::string& name, Value value);

    ShaderPtr shader_;
    std::map<std::string, Value> properties_;
    Changes::Stamp stamp_ = Changes::MarkPicture();
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace reelpath
