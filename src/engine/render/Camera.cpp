/*
 * Converts between world space, a rectangle's local space and pixels, whose origin is the lower
 * left corner. WorldToClip feeds the conversions to pixels and, inverted by Unproject, the way
 * back onto a rectangle. ScreenToWorldPoint works from ViewSize instead and needs no matrix.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <limits>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/mat3x3.hpp>

#include "engine/scene/RectTransform.h"
#include "engine/system/Window.h"

namespace reelpath {
namespace {

// Divides by w, then maps -1..1 to 0..screenSize: x = 0.5 with w = 1 on a screen 1920 wide gives
// 1440.
Vec2 ClipToPixel(Vec4 clip, Vec2 screenSize) {
    constexpr float kNearest = 1e-4f;  // a point behind the camera lands far outside the screen, on its own side
    return (Vec2(clip) / std::max(clip.w, kNearest) + 1.f) / 2.f * screenSize;
}

}  // namespace

Vec2 Camera::ScreenSize() const {
    return target_ ? target_->Size() : Window::Get().Size();
}

// An orthographic size of 5.4 on 1920 x 1080 shows 19.2 x 10.8 units at any distance. In
// perspective the size grows with the distance: 60 degrees at distance 10 gives a height of about
// 11.5.
Vec2 Camera::ViewSize(float distance) const {
    const float halfHeight = projection_ == Projection::Orthographic
                                 ? orthographicSize_
                                 : distance * std::tan(glm::radians(fieldOfView_) / 2);
    return ScreenSize() / ScreenSize().y * halfHeight * 2.f;
}

Mat4 Camera::WorldToClip() const {
    const Vec2 half = ViewSize(near_) / 2.f;
    const Mat4 projection = projection_ == Projection::Orthographic
                                ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, near_, far_)
                                : glm::perspectiveLH_NO(glm::radians(fieldOfView_), half.x / half.y, near_, far_);
    // The translation is multiplied in on the right, so it acts on the point first and moves the
    // camera to the origin. A custom matrix therefore also receives positions relative to the
    // camera.
    return glm::translate(projectionMatrix_.value_or(projection), -Rect().WorldPosition());
}

Vec2 Camera::WorldToScreenPoint(Vec3 point) const {
    return ClipToPixel(WorldToClip() * Vec4(point, 1), ScreenSize());
}

Vec3 Camera::ScreenToWorldPoint(Vec2 pixel, float distance) const {
    return Rect().WorldPosition() + Vec3((pixel / ScreenSize() - 0.5f) * ViewSize(distance), distance);
}

std::optional<Vec2> Camera::ScreenToLocalPoint(const RectTransform& rect, Vec2 pixel) const {
    return Unproject(WorldToClip() * rect.LocalToWorld(), ScreenSize(), pixel);
}

Box Camera::ScreenBox(const RectTransform& rect) const {
    return Project(WorldToClip() * rect.LocalToWorld(), ScreenSize(), rect.LocalBox());
}

std::optional<Vec2> Camera::Unproject(const Mat4& localToClip, Vec2 screenSize, Vec2 pixel) {
    // Leaving z out on both sides gives the mapping of the rectangle's plane, which a z scale of 0 does not spoil.
    const auto column = [&](int i) { return Vec3(localToClip[i].x, localToClip[i].y, localToClip[i].w); };
    const Vec3 local =
        glm::inverse(glm::mat3(column(0), column(1), column(3))) * Vec3(pixel / screenSize * 2.f - 1.f, 1);
    // A plane seen edge-on has no inverse, which shows as a value that is not finite. Otherwise
    // local.z is 1 / w, so zero or less means that the hit is not in front of the camera.
    if (!std::isfinite(local.x + local.y + local.z) || local.z <= 0) return std::nullopt;
    return Vec2(local) / local.z;
}

Box Camera::Project(const Mat4& localToClip, Vec2 screenSize, const Box& box) {
    constexpr float kHuge = std::numeric_limits<float>::max();
    // Starts inside out, so that the first corner sets both ends.
    Box bounds{Vec2(kHuge), Vec2(-kHuge)};
    for (const Vec2 corner : {box.min, Vec2(box.min.x, box.max.y), box.max, Vec2(box.max.x, box.min.y)}) {
        const Vec2 pixel =
            ClipToPixel(localToClip[0] * corner.x + localToClip[1] * corner.y + localToClip[3], screenSize);
        bounds = {glm::min(bounds.min, pixel), glm::max(bounds.max, pixel)};
    }
    return bounds;
}

}  // namespace reelpath
