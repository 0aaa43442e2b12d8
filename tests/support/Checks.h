// Small checks that many tests share.
#pragma once

#include <chrono>
#include <functional>
#include <ostream>
#include <string>

#include <gmock/gmock.h>

#include "engine/render/Bitmap.h"

namespace glm {

inline void PrintTo(const vec2& v, std::ostream* out) {
    *out << '(' << v.x << ", " << v.y << ')';
}

}  // namespace glm

namespace reelpath {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

inline void PrintTo(const Color& c, std::ostream* out) {
    *out << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}

MATCHER_P2(IsNear, x, y, "") {
    return glm::distance(Vec2(arg), Vec2(x, y)) < 0.05f;
}

MATCHER_P3(LooksLike, r, g, b, "") {
    return glm::distance(Vec3(arg.r, arg.g, arg.b), Vec3(r, g, b)) < 0.06f;
}

// The message of what `action` throws.
inline std::string FailureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& failure) {
        return failure.what();
    }
    return "nothing was thrown";
}

// Leaves a picture in the build's "screenshots" folder for a person to look at.
inline void KeepScreenshot(const Bitmap& picture, const std::string& name) {
    std::filesystem::create_directories(REELPATH_SCREENSHOT_DIR);
    picture.SavePng(Path(REELPATH_SCREENSHOT_DIR) / (name + ".png"));
}

}  // namespace reelpath
