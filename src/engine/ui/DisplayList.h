// What one camera sees, back to front. It serves both for drawing and for finding what is under the pointer, and
// holds only until the scene next changes.
#pragma once

#include <vector>

#include "engine/render/Batch.h"
#include "engine/render/Camera.h"
#include "engine/ui/Painter.h"

namespace reelpath {

class Graphic;

class DisplayList {
public:
    void Rebuild(Camera& camera);

    Camera& GetCamera() const { return *camera_; }

    void Paint(Batch& batch) const;

    // The topmost hit target at a pixel, of those at or below `within` if that is given; null when there is none.
    SceneObject* HitTest(Vec2 pixel, const SceneObject* within) const;

    // Whether any of the object's own rectangle is on screen and not behind an opaque canvas.
    bool Shows(const SceneObject& object) const;

private:
    struct Item {
        Mat4 localToClip;
        Box box;
        Box clip;
        ClipCuts cuts;
        float alpha;
        bool hitTarget;
        SceneObject* object;
        Graphic* graphic;
    };

    // The items of one sorting canvas.
    struct Layer {
        int order = 0;
        bool opaque = false;
        std::vector<Item> items;
    };

    // What an object hands down to its children.
    struct Context {
        Mat4 localToClip;
        Box box;
        Box clip;
        ClipCuts cuts;
        float alpha = 1;
        bool takesInput = true;
        int layer = -1;  // none above the root canvas
    };

    static Box HitArea(const Item& item);
    void Visit(SceneObject& object, const Context& parent);
    int OpenLayer(int order, bool opaque);

    Camera* camera_ = nullptr;
    Box screen_;
    // Layers are kept between rebuilds for their memory; the first `layerCount_` are in use.
    std::vector<Layer> layers_;
    int layerCount_ = 0;
    std::vector<const Layer*> visible_;
};

}  // namespace reelpath
