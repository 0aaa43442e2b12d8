// Looks along +z from its object's position and draws the layers of its mask. Deeper cameras draw later, on top.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/render/RenderTarget.h"
#include "engine/scene/Registered.h"

namespace reelpath {

class Camera : public Registered<Camera> {
public:
    enum class Projection { Orthographic, Perspective };

    void SetProjection(Projection projection) { Changes::Relayout(projection_, projection); }
    // Half the height of the orthographic view, in world units.
    void SetOrthographicSize(float size) { Changes::Relayout(orthographicSize_, size); }
    // Vertical, in degrees.
    void SetFieldOfView(float degrees) { Changes::Relayout(fieldOfView_, degrees); }
    float NearPlane() const { return near_; }
    float FarPlane() const { return far_; }
    void SetNearPlane(float distance) { Changes::Repaint(near_, distance); }
    void SetFarPlane(float distance) { Changes::Repaint(far_, distance); }
    // Takes the place of the projection above in drawing and hit tests; ViewSize and ScreenToWorldPoint ignore it.
    void SetProjectionMatrix(std::optional<Mat4> matrix) { Changes::Repaint(projectionMatrix_, matrix); }

    bool Sees(int layer) const { return (cullingMask_ >> layer & 1) != 0; }
    void SetCullingMask(int mask) { Changes::Repaint(cullingMask_, static_cast<std::uint32_t>(mask)); }

    int Depth() const { return depth_; }
    void SetDepth(int depth) { Changes::Repaint(depth_, depth); }

    // Without one, the camera draws over what the cameras before it left.
    const std::optional<Color>& Background() const { return background_; }
    void SetBackground(Color color) { Changes::Repaint(background_, color); }

    // Without one, the camera draws to the screen.
    const RenderTargetPtr& Target() const { return target_; }
    void SetTarget(RenderTargetPtr target) { Changes::Relayout(target_, std::move(target)); }

    // In pixels, of the target or the window.
    Vec2 ScreenSize() const;

    // The size in world units of what is seen at a distance.
    Vec2 ViewSize(float distance) const;
    Mat4 WorldToClip() const;

    Vec2 WorldToScreenPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec2 pixel, float distance) const;

    // Where the pixel's ray meets the rectangle's plane, in its local space; none when it does not.
    std::optional<Vec2> ScreenToLocalPoint(const RectTransform& rect, Vec2 pixel) const;
    // The smallest box of pixels that holds the rectangle.
    Box ScreenBox(const RectTransform& rect) const;

    // The same two, given the matrix from the rectangle's local space to clip space.
    static std::optional<Vec2> Unproject(const Mat4& localToClip, Vec2 screenSize, Vec2 pixel);
    static Box Project(const Mat4& localToClip, Vec2 screenSize, const Box& box);

private:
    Projection projection_ = Projection::Orthographic;
    float orthographicSize_ = 5.4f;
    float fieldOfView_ = 60;
    float near_ = 0.3f;
    float far_ = 1000;
    std::optional<Mat4> projectionMatrix_;
    std::uint32_t cullingMask_ = 1;
    int depth_ = 0;
    std::optional<Color> background_;
    RenderTargetPtr target_;
};

}  // namespace reelpath
