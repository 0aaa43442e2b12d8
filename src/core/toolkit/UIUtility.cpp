/*
 * Free functions without state of their own, which forward to the compositor, the UI camera, the
 * language texts and an object's EventTrigger. The two point conversions share UICamera, which
 * asks GameManager for the camera at each call, so none is kept here.
 */
#include "core/toolkit/UIUtility.h"

#include "core/CameraComponent.h"
#include "core/GameManager.h"
#include "core/text/LocalizationExtension.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Compositor.h"

namespace reelpath::UIUtility {
namespace {

constexpr int kWordForOne = 35;
// The words from seven on stand apart, as the id after six's was already taken.
constexpr int kWordForSeven = 42;
constexpr int kLastNumberWithWord = 12;

Ref<Camera> UICamera() {
    return GameManager::Camera().GetCamera(CameraLayer::UI);
}

}  // namespace

SceneObject* GetOverUI(const SceneObject& canvas) {
    return Compositor::Get().HitTest(Input::Get().GetPointer().Position(), &canvas);
}

void ChangeLayer(SceneObject& object, int layer) {
    for (SceneObject* child : object.Children()) ChangeLayer(*child, layer);
    object.SetLayer(layer);
}

std::string GetNumberLanguage(int number) {
    if (number < 1) return {};
    // A story may run past the numbers that have words; its headings still need their number.
    if (number > kLastNumberWithWord) return std::to_string(number);
    // 6 gives 35 + 5 = 40, 7 gives 42 and 12 gives 42 + 5 = 47.
    const int id = number < 7 ? kWordForOne + number - 1 : kWordForSeven + number - 7;
    std::string word = LocalizationExtension::LoadLanguage(id);
    // An empty word falls back to the digits, so the result is empty only for numbers below 1.
    return word.empty() ? std::to_string(number) : word;
}

Vec3 ScreenPointToWorldPoint(Vec2 screenPoint, float planeZ) {
    return UICamera()->ScreenToWorldPoint(screenPoint, planeZ);
}

Vec2 ScreenPointToUILocalPoint(const RectTransform& parentRT, Vec2 screenPoint) {
    // A missed plane and a hit on the rectangle's local origin give the same result.
    return UICamera()->ScreenToLocalPoint(parentRT, screenPoint).value_or(Vec2(0));
}

void AddTrigger(SceneObject& object, EventTriggerType type, EventTrigger::Event::Listener action) {
    object.GetOrAdd<EventTrigger>().On(type).Add(std::move(action));
}

void RemoveTrigger(SceneObject& object) {
    // Get rather than GetOrAdd, so that an object without a trigger does not gain one here.
    if (auto* trigger = object.Get<EventTrigger>()) trigger->Clear();
}

}  // namespace reelpath::UIUtility
