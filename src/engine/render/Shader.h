// A fragment shader, compiled on first use. Its source may rely on these, and on PASS, the number of the pass:
//   in vec2 uv; in vec4 tint (premultiplied); in vec2 extra; uniform sampler2D _MainTex; out vec4 result;
#pragma once

#include <map>
#include <memory>
#include <string>

namespace reelpath {

class Shader {
public:
    Shader(std::string name, std::string source) : name_(std::move(name)), source_(std::move(source)) {}
    Shader(const Shader&) = delete;
    ~Shader();

    // The GL program of a pass; 0, after one error in the log, when it does not compile.
    unsigned Program(int pass) const;

private:
    unsigned Build(int pass) const;

    std::string name_;
    std::string source_;
    mutable std::map<int, unsigned> programs_;
};

using ShaderPtr = std::shared_ptr<const Shader>;

}  // namespace reelpath
