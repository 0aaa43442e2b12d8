// The rules of the play screen's reward displays, the task banner and the CS target, as plain values: what a counter
// showed before a change, where its bar goes, and the texts that the player reads. A target of 0 or a broken number
// gives an empty bar and a plain figure, never a "nan".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/Language.h"

namespace reelpath {

// The value a counter showed before a change of `change` (positive) that `stored` already holds.
int ComValueBefore(int stored, int change, bool rise);

// `value` out of `target`, from 0 up; 0 for a target of 0 or less.
float ComFraction(int value, int target);

// Where the bar ends after the change: a rise stops at the full bar, a fall that leaves less than 1 empties it.
float ComEndFraction(int value, int change, int target, bool rise);

// The bar's `fraction` as a whole percentage with no sign, "40"; "0" for what is no number.
std::string ComPercent(float fraction);

// The favor banner's text while it counts: the name, then "+5" or "-5".
std::string FavorText(std::string_view characterName, int count, bool gain);

// The CS target's text, the counter's name followed by "2/5", and its bar from 0 to 1.
std::string CSTargetText(std::string_view counterName, int count, int target);
float CSFill(int count, int target);

// A task text's lines: a break at every carriage return and every line feed, empty lines kept.
std::vector<std::string> TaskLines(std::string_view text);

// A CS tip shows from its `time` to `time` + `duration` seconds of the clip, both ends included.
bool IsCSTipShown(double time, double duration, double t);

// The target block's title picture; empty for a language without one.
std::string_view CSTargetTitle(Language language);

}  // namespace reelpath
