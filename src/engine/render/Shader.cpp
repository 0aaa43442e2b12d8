/*
 * Builds a GL program for each pass on demand, joining one common vertex stage to the shader's own
 * fragment source. Results are cached until the Shader is destroyed, failures included.
 */
#include "engine/render/Shader.h"

#include <GLES3/gl3.h>

#include "engine/system/Log.h"
#include "engine/system/Window.h"

namespace reelpath {
namespace {

// Positions pass through unchanged, so vertices must arrive in clip space.
constexpr const char* kVertexSource = R"(#version 300 es
layout(location = 0) in vec4 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inTint;
layout(location = 3) in vec2 inExtra;
out vec2 uv;
out vec4 tint;
out vec2 extra;
void main() {
    gl_Position = inPosition;
    uv = inUv;
    tint = inTint;
    extra = inExtra;
})";

// The braces take the pass number and the source. #version has to be the very first line, and
// #line restarts the count so that errors refer to lines of the source itself.
constexpr const char* kFragmentPrologue = R"(#version 300 es
#define PASS {}
precision highp float;
in vec2 uv;
in vec4 tint;
in vec2 extra;
uniform sampler2D _MainTex;
out vec4 result;
#line 1
{})";

// Gives the compiler's complaints, if any.
std::string AttachStage(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    char complaints[1024] = {};
    glGetShaderInfoLog(shader, sizeof complaints, nullptr, complaints);
    glAttachShader(program, shader);
    // Only marks the stage for deletion; it lives on while attached to the program.
    glDeleteShader(shader);
    return complaints;
}

}  // namespace

Shader::~Shader() {
    if (!Window::Exists()) return;
    for (const auto& [pass, program] : programs_) glDeleteProgram(program);
}

unsigned Shader::Program(int pass) const {
    const auto [entry, isNew] = programs_.try_emplace(pass);
    // A failed build stores 0, so that pass is neither compiled nor logged again.
    if (isNew) entry->second = Build(pass);
    return entry->second;
}

unsigned Shader::Build(int pass) const {
    const GLuint program = glCreateProgram();
    AttachStage(program, GL_VERTEX_SHADER, kVertexSource);
    const std::string complaints =
        AttachStage(program, GL_FRAGMENT_SHADER, fmt::format(kFragmentPrologue, pass, source_).c_str());
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A stage that did not compile cannot link, so this one check covers both steps.
    if (linked) return program;

    Log::Error("The shader {} does not compile: {}", name_, complaints);
    glDeleteProgram(program);
    return 0;
}

}  // namespace reelpath
