// The rules of the prompt and clue dramas, as plain values: when a prompt is due, how fast its ring runs, where it
// stands, and when a clue hunt may end. A broken row gives a sound value, never one that traps the player.
#pragma once

#include <optional>
#include <string>

#include "core/content/Rows.h"
#include "engine/system/Math.h"
#include "framework/Language.h"

namespace reelpath {

// The whole second of the clip at which the prompt shows; none for a time that is no number.
std::optional<int> PromptSecond(double time);

// Frames per second of a countdown of `frames` that is to last `reaction` seconds; 25 without a reaction. Never 0, so
// that every countdown ends.
float CountdownFrameRate(int frames, double reaction);

// A prompt's `position` or a clue's x and y, kept inside a layer of `room` (width and height, centred) so that the
// item can be clicked; what is missing or no number is 0.
Vec2 ItemPosition(const std::vector<float>& position, Vec2 room, float radius);

// How many done clues open the end button: the drama's target, or all `clueCount` clues when the target is 0 or asks
// for more than there are.
int ClueTarget(const DRDrama& drama, int clueCount);

// The loading bar's text for a `value` from 0 to 1, as "42%".
std::string LoadingPercent(float value);

// The moving dots under the loading bar after `steps` changes: "", ".", "..", "...", then "." again.
std::string LoadingDots(int steps);

// Where the label of a clue sits, for the one clue whose label is placed by language; none for the others.
std::optional<float> ClueLabelX(int clueId, Language language);

// The drama belongs to a mixed story whose counter is the CS kind.
bool IsCsStory(const DRDrama& drama);

}  // namespace reelpath
