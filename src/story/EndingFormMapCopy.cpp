/*
 * Builds the backdrop in two stages and takes it down again. SetBlurBg gets hold of a
 * StorylineForm object, and CreateStorylineForm places the camera, puts the object under the
 * holder, has it fill itself and asks for the blurred picture. Both SetBlurBg and Hide3DUI raise a
 * shared generation number, and a finished load goes on only if the number is still the one it
 * started with.
 */
#include "story/EndingFormMapCopy.h"

#include "core/AssetUtility.h"
#include "core/CameraComponent.h"
#include "core/DataTableExtension.h"
#include "core/GameManager.h"
#include "core/content/AssetRows.h"
#include "core/effects/BlurEffectManager.h"
#include "core/form/UIExtension.h"
#include "core/toolkit/UIUtility.h"
#include "engine/scene/Scene.h"
#include "engine/system/Log.h"
#include "engine/ui/Canvas.h"
#include "framework/ResourceComponent.h"
#include "story/StorylineForm.h"

namespace reelpath {
namespace {

constexpr std::string_view kHolder = "3DUI";
constexpr BlurData kBlur{.blur_size = 1, .blur_iteration = 4, .blur_down_sample = 4, .blur_spread = 0};

Camera* UI3DCamera() {
    return GameManager::Camera().GetCamera(CameraLayer::UI3D);
}

}  // namespace

EndingFormMapCopy::EndingFormMapCopy(Ref<RawImage> blurBg, Ref<SceneObject> screen)
    : blurBg_(std::move(blurBg)), screen_(std::move(screen)) {}

void EndingFormMapCopy::SetBlurBg(int chapterId) {
    // Raised before the open map is looked for, so that a load left over from an earlier call
    // cannot replace the copy made directly here.
    const int generation = ++*generation_;
    if (UGuiForm* open = UIExtension::GetUIForm(UIFormId::StorylineForm)) {
        return CreateStorylineForm(open->Object().Copy(), chapterId);
    }
    const DRUIForm* row = FindRow<DRUIForm>(static_cast<int>(UIFormId::StorylineForm));
    if (!row) return;
    const std::string asset = AssetUtility::GetUIFormAsset(row->AssetName);
    // The weak pointer expires together with the counter, so the callback uses `this` only after
    // lock() has succeeded.
    const std::weak_ptr<int> wanted = generation_;
    GameManager::Resource().LoadLayout(
        asset,
        [this, wanted, generation, chapterId](std::unique_ptr<SceneObject> loaded) {
            const auto current = wanted.lock();
            if (current && *current == generation) CreateStorylineForm(std::move(loaded), chapterId);
        },
        [asset](const std::string& errorMessage) {
            Log::Error("Can not load asset '{0}' from '{1}' with error message '{2}'.", asset, asset, errorMessage);
        });
}

void EndingFormMapCopy::CreateStorylineForm(std::unique_ptr<SceneObject> copy, int chapterId) {
    SceneObject* holder = Scene::Get().Find(kHolder);
    // Returning here drops the copy with its unique_ptr, before the camera or the holder has been
    // touched.
    if (!holder) return Log::Warning("There is no \"{}\" to hold the copy of the story map.", kHolder);
    // The copy has the canvas's size, so that its layout comes out as the map's own on this screen.
    const Vec2 size = screen_->Rect().Size();
    // At a scale of 0.01, a canvas 1080 units high makes a copy 10.8 world units high.
    PlaceCamera(size.y * kCopyScale);

    holder->DestroyChildren();
    SceneObject& map = holder->Adopt(std::move(copy));
    map.Rect().SetAnchoredPosition(Vec2(0));
    map.Rect().SetZ(0);
    UIUtility::ChangeLayer(map, kCopyLayer);
    // It is only to be photographed: nothing of it may take the pointer from the screens.
    if (auto* canvas = map.Get<Canvas>()) canvas->SetReceivesInput(false);

    if (auto* storyline = map.Get<StorylineForm>()) {
        // A map that cannot be drawn costs the backdrop only, never the ending itself.
        Log::Guarded([&] {
            // No form manager opens the copy, so these two calls stand in for OnInit and OnOpen.
            // InitUI has to come first, because UpdateInfo uses the parts and helpers that it sets
            // up.
            storyline->InitUI(chapterId);
            storyline->UpdateInfo(chapterId);
        });
    } else {
        Log::Warning("The copy of the story map has no StorylineForm.");
    }

    map.Rect().SetAnchors(Vec2(0.5f));
    map.Rect().SetPivot(Vec2(0.5f));
    map.Rect().SetAnchoredPosition(Vec2(0));
    map.Rect().SetScale(Vec3(kCopyScale, kCopyScale, kCopyScale));
    map.Rect().SetSize(size);
    map.Show();

    if (BlurEffectManager* blur = BlurEffectManager::Instance()) {
        // The callback keeps its own Ref to the image instead of going through `this`, and tests
        // it before handing over the picture.
        blur->EnableBlurScreenshot(false, kBlur, [image = blurBg_](RenderTargetPtr picture) {
            if (image) image->SetTexture(std::move(picture));
        });
    }
}

void EndingFormMapCopy::PlaceCamera(float copyHeight) const {
    Camera* camera = UI3DCamera();
    if (!camera) return;
    GameManager::Camera().ShowCamera(CameraLayer::UI3D);
    camera->SetProjection(Camera::Projection::Perspective);
    camera->SetCullingMask(1 << kCopyLayer);
    camera->SetNearPlane(0.3f);
    camera->SetFarPlane(1000);
    camera->SetDepth(0);
    camera->Rect().SetScale(Vec3(1));
    // For a copy 10.8 high and a view 1.2 high at a distance of 1, the distance is 9, and the
    // camera stands at z = -9.
    const float distance = CameraDistance(copyHeight, camera->ViewSize(1).y);
    camera->Rect().SetWorldPosition({0, 0, -distance});
}

void EndingFormMapCopy::Hide3DUI() {
    // Raised before the holder is looked up, so that a pending load is called off even when there
    // is no holder.
    ++*generation_;
    SceneObject* holder = Scene::Get().Find(kHolder);
    if (!holder) return;
    holder->DestroyChildren();
    if (BlurEffectManager* blur = BlurEffectManager::Instance()) blur->DisabledBlurCameraEffect(false);
    GameManager::Camera().HideCamera(CameraLayer::UI3D);
}

}  // namespace reelpath
