#include "collection/MemoryPageTurn.h"

#include <algorithm>

#include "collection/MemoryFormRules.h"
#include "core/CameraComponent.h"
#include "core/GameManager.h"
#include "core/toolkit/UIUtility.h"
#include "engine/scene/Scene.h"
#include "engine/system/Log.h"
#include "engine/ui/Canvas.h"

namespace reelpath {
namespace {

constexpr std::string_view kHolder = "3DUI";
constexpr std::string_view kFormRoot = "UI Form Instances";
constexpr std::string_view kTurn = "Turn";

SceneObject& PageRoot(const SceneObject& screen, int page) {
    return screen.Find(kMemoryPageRoots[page - 1]);
}

// Of the copy's parts only the page underneath and the turn show: the screen's own background and tab bar show
// through from below, the underline still filling.
void KeepWhatTurns(SceneObject& copy, int from, int to) {
    SceneObject& turn = copy.Find(kTurn);
    SceneObject& still = PageRoot(copy, std::max(from, to));
    for (int page : TurningLeaves(from, to)) {
        SceneObject& root = PageRoot(copy, page);
        root.SetParent(turn.Find(fmt::format("Leaf_{0}/Face", page)));
        root.Show();
    }
    for (SceneObject* part : copy.Children()) part->SetActive(part == &turn || part == &still);
}

}  // namespace

Animator* MemoryPageTurn::MakeCopy(const SceneObject& screen, int from, int to) {
    const SceneObject* formRoot = Scene::Get().Find(kFormRoot);
    SceneObject* holder = Scene::Get().Find(kHolder);
    if (!holder || !formRoot) {
        Log::Warning("There is no \"{}\" or no \"{}\" for the copy of the collection screen.", kHolder, kFormRoot);
        return nullptr;
    }
    // The copy has the forms' size and scale, so that it comes out as the screen itself, seen through the other camera.
    const Vec2 size = formRoot->Rect().Size();
    const Vec3 scale = formRoot->Rect().Scale();
    PlaceCamera(size.y * scale.y);

    holder->DestroyChildren();
    std::unique_ptr<SceneObject> made = screen.Copy();
    KeepWhatTurns(*made, from, to);
    UIUtility::ChangeLayer(*made, kCopyLayer);
    // It is only to be seen: the pointer passes through it to the screen.
    if (auto* canvas = made->Get<Canvas>()) canvas->SetReceivesInput(false);

    SceneObject& copy = holder->Adopt(std::move(made));
    copy.Rect().SetAnchors(Vec2(0.5f));
    copy.Rect().SetPivot(Vec2(0.5f));
    copy.Rect().SetAnchoredPosition(Vec2(0));
    copy.Rect().SetSize(size);
    copy.Rect().SetScale(scale);
    copy.Rect().SetWorldPosition({0, 0, kCopyZ});
    copy.SetName(screen.Name());
    copy.Show();
    copy_ = copy;

    auto& animator = copy.GetOrAdd<Animator>();
    animator.SetEnabled(true);
    return &animator;
}

void MemoryPageTurn::Refresh(const SceneObject& screen, int page) {
    if (!copy_ || page < 1 || page > kMemoryPageCount) return;
    const std::string_view name = kMemoryPageRoots[page - 1];
    // Where the turn put it: lying still underneath, or on its leaf.
    SceneObject* old = copy_->TryFind(name);
    if (!old) old = copy_->TryFind(fmt::format("{0}/Leaf_{1}/Face/{2}", kTurn, page, name));
    if (!old || !old->IsActive()) return;
    SceneObject& parent = *old->Parent();
    const size_t index = old->SiblingIndex();
    old->Destroy();
    SceneObject& fresh = parent.Adopt(PageRoot(screen, page).Copy());
    fresh.SetSiblingIndex(index);
    UIUtility::ChangeLayer(fresh, kCopyLayer);
    // The screen's own page is hidden while its copy turns.
    fresh.Show();
}

void MemoryPageTurn::RemoveCopy() {
    GameManager::Camera().HideCamera(CameraLayer::UI3D);
    if (copy_) copy_->Destroy();
}

void MemoryPageTurn::Clear() {
    if (const Camera* camera = GameManager::Camera().GetCamera(CameraLayer::UI3D);
        camera && camera->Object().IsActive())
        GameManager::Camera().HideCamera(CameraLayer::UI3D);
    if (SceneObject* holder = Scene::Get().Find(kHolder)) holder->DestroyChildren();
}

void MemoryPageTurn::PlaceCamera(float copyHeight) {
    Camera* camera = GameManager::Camera().GetCamera(CameraLayer::UI3D);
    if (!camera) return;
    GameManager::Camera().ShowCamera(CameraLayer::UI3D);
    camera->SetProjection(Camera::Projection::Perspective);
    camera->SetFieldOfView(kFieldOfView);
    camera->SetCullingMask(1 << kCopyLayer);
    camera->SetNearPlane(0.3f);
    camera->SetFarPlane(1000);
    // Over the UI camera, whose forms the copy stands in for.
    camera->SetDepth(2);
    camera->Rect().SetScale(Vec3(1));
    const float distance = CameraDistance(copyHeight, camera->ViewSize(1).y);
    camera->Rect().SetWorldPosition({0, 0, kCopyZ - distance});
}

}  // namespace reelpath
