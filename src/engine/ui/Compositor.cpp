/*
 * Turns what the running cameras see into one frame, and finds what lies under a pixel. The
 * display lists are rebuilt when the picture stamp has moved on, and hit tests and painting share
 * them. Painting makes passes from the lists, and rendering draws these in order, so later cameras
 * land on top. The passes last drawn are kept, and a frame that would repeat them is skipped
 * unless an image effect runs.
 */
#include "engine/ui/Compositor.h"

#include <algorithm>

#include "engine/render/ImageEffect.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Log.h"
#include "engine/system/Window.h"

namespace reelpath {
namespace {

bool HasImageEffect(const Camera* camera) {
    return camera->Object().GetRunning<ImageEffect>() != nullptr;
}

// Runs the camera's effects over `picture`, which then is their result.
void ApplyImageEffects(const Camera& camera, RenderTargetPtr& picture) {
    for (ImageEffect* effect : camera.Object().GetAll<ImageEffect>()) {
        if (!effect->IsRunning()) continue;
        RenderTargetPtr result = Renderer::Get().TemporaryTarget(picture->Size());
        Log::Guarded([&] {
            effect->OnRenderImage(*picture, *result);
            // Comes after the effect, so one that throws leaves the picture as it was before it.
            picture = result;
        });
    }
}

}  // namespace

const std::vector<DisplayList>& Compositor::Lists() {
    // The exchange stores the new stamp and yields the old one, so the lists are rebuilt once per
    // change however many callers ask.
    if (std::exchange(listsStamp_, Changes::Picture()) != Changes::Picture()) {
        std::vector<Camera*> cameras = Camera::Running();
        // Those with a target of their own come first, since the others may show it.
        std::ranges::sort(cameras, {},
                          [](const Camera* camera) { return std::pair(!camera->Target(), camera->Depth()); });
        lists_.resize(cameras.size());
        for (size_t i = 0; i < cameras.size(); ++i) lists_[i].Rebuild(*cameras[i]);
    }
    return lists_;
}

SceneObject* Compositor::HitTest(Vec2 pixel, const SceneObject* within) {
    const auto& lists = Lists();
    // Cameras with their own target sort first, so the backward walk goes from the topmost screen
    // camera down and ends at the first of those.
    for (auto list = lists.rbegin(); list != lists.rend() && !list->GetCamera().Target(); ++list) {
        if (SceneObject* hit = list->HitTest(pixel, within)) return hit;
        // A background paints over whatever the cameras beneath drew, so nothing below it can be
        // hit.
        if (list->GetCamera().Background()) break;
    }
    return nullptr;
}

bool Compositor::Shows(const SceneObject& object) {
    return std::ranges::any_of(Lists(), [&](const DisplayList& list) { return list.Shows(object); });
}

bool Compositor::HasSideEffects() const {
    return std::ranges::any_of(Camera::Running(),
                               [](const Camera* camera) { return camera->Target() || HasImageEffect(camera); });
}

std::vector<Compositor::Pass> Compositor::Paint() {
    // The first pass has no camera: it is the black that shows where no camera draws.
    std::vector<Pass> passes{{nullptr, Color::Black(), Window::Get().Size(), {}}};
    for (const DisplayList& list : Lists()) {
        Camera& camera = list.GetCamera();
        passes.push_back({camera, camera.Background(), camera.ScreenSize(), {}});
        list.Paint(passes.back().batch);
    }
    return passes;
}

void Compositor::Render(const std::vector<Pass>& passes, RenderTargetPtr& frame) {
    Renderer& renderer = Renderer::Get();
    for (const Pass& pass : passes) {
        const RenderTargetPtr ownTarget = pass.camera ? pass.camera->Target() : nullptr;
        RenderTargetPtr picture = ownTarget ? ownTarget : frame;
        renderer.SetTarget(picture.get());
        // Without a background a screen camera draws over the cameras before it. Its own target is
        // cleared regardless, or the last picture would remain in it.
        if (pass.background || ownTarget) renderer.Clear(pass.background.value_or(Color::Clear()));
        renderer.Draw(pass.batch);
        // Effects need a target to read from; a null picture means the window itself, and they are
        // skipped.
        if (pass.camera && picture) ApplyImageEffects(*pass.camera, picture);

        if (!ownTarget) {
            // Effects may have left the result in another target, and the next screen camera must
            // draw on top of that one.
            frame = picture;
        } else if (picture != ownTarget) {
            renderer.Blit(*picture, ownTarget.get());
        }
    }
}

void Compositor::Draw() {
    const bool hasEffects = std::ranges::any_of(Camera::Running(), HasImageEffect);
    if (!hasEffects && !drawn_.empty() && drawnStamp_ == Changes::Picture()) return;

    // What has changed may be hidden or covered, and then the triangles come out the same.
    std::vector<Pass> passes = Paint();
    // A painted frame has at least the black pass, so after Invalidate the empty `drawn_` differs
    // from it and the frame is drawn.
    if (hasEffects || passes != drawn_) {
        Window& window = Window::Get();
        RenderTargetPtr frame;
        if (hasEffects || window.IsOffscreen()) frame = Renderer::Get().TemporaryTarget(window.Size());
        Render(passes, frame);
        if (!window.IsOffscreen()) {
            if (frame) Renderer::Get().Blit(*frame, nullptr);
            window.Present();
        }
        ++framesDrawn_;
        drawn_ = std::move(passes);
    }
    // Stored even when the passes came out equal, which spares the next frame the same painting
    // and comparison.
    drawnStamp_ = Changes::Picture();
    if (hasEffects) Invalidate();  // the next frame may lack the effect, and nothing else
}

Bitmap Compositor::Capture() {
    RenderTargetPtr frame = Renderer::Get().TemporaryTarget(Window::Get().Size());
    Render(Paint(), frame);
    // Rendering may have swapped `frame` for an effect's result, and that is what gets read.
    return frame->Read();
}

size_t Compositor::DrawCallsOfLastFrame() const {
    size_t calls = 0;
    for (const Pass& pass : drawn_) calls += pass.batch.draws.size();
    return calls;
}

}  // namespace reelpath
