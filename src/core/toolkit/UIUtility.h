// Small helpers that several screens share. Screen points are pixels, y up.
#pragma once

#include <string>

#include "core/toolkit/EventTrigger.h"
#include "engine/scene/SceneObject.h"

namespace reelpath::UIUtility {

// The topmost of the canvas's hit targets under the pointer, whatever other canvases lie over it; null when there is
// none.
SceneObject* GetOverUI(const SceneObject& canvas);

// Of the object and all below it.
void ChangeLayer(SceneObject& object, int layer);

// The word for 1 to 6 in the present language, the digits of a later number, and empty below 1.
std::string GetNumberLanguage(int number);

// Both look through the UI camera. `planeZ` is the distance from it.
Vec3 ScreenPointToWorldPoint(Vec2 screenPoint, float planeZ);
// (0, 0) when the point does not meet the rectangle's plane.
Vec2 ScreenPointToUILocalPoint(const RectTransform& parentRT, Vec2 screenPoint);

void AddTrigger(SceneObject& object, EventTriggerType type, EventTrigger::Event::Listener action);
// Removes all that were added to the object.
void RemoveTrigger(SceneObject& object);

}  // namespace reelpath::UIUtility
