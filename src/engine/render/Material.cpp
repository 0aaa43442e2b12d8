/*
 * Stores shader values by name and hands them to GL when something is about to be drawn. Set
 * renews the stamp only for a real change.
 */
#include "engine/render/Material.h"

#include <GLES3/gl3.h>

namespace reelpath {

void Material::Set(const std::string& name, Value value) {
    // A new name starts as the float 0, so setting it to 0 first leaves the stamp alone.
    if (Changes::Repaint(properties_[name], std::move(value))) stamp_ = Changes::Picture();
}

bool Material::Use(int pass) const {
    const GLuint program = shader_->Program(pass);
    if (!program) return false;
    glUseProgram(program);

    int unit = 0;  // the first is _MainTex's
    for (const auto& [name, value] : properties_) {
        // A name the program does not use gives -1, which the glUniform calls ignore.
        const GLint location = glGetUniformLocation(program, name.c_str());
        if (const auto* number = std::get_if<float>(&value)) {
            glUniform1f(location, *number);
        } else if (const auto* vector = std::get_if<Vec4>(&value)) {
            glUniform4fv(location, 1, &vector->x);
        } else if (const auto& texture = std::get<TexturePtr>(value)) {
            glUniform1i(location, ++unit);
            glActiveTexture(GL_TEXTURE0 + unit);
            glBindTexture(GL_TEXTURE_2D, texture->Id());
        }
    }
    // Unit 0 must be active again, because the caller binds _MainTex to whichever unit is active.
    glActiveTexture(GL_TEXTURE0);
    return true;
}

}  // namespace reelpath
