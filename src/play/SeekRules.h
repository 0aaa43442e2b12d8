// Where the transport controls may take the clip: the seek targets as plain functions of what the screen knows, so
// that no control can jump past the point where options, a chat or a timed prompt must happen.
#pragma once

#include <optional>
#include <vector>

#include "core/content/Rows.h"

namespace reelpath {

// What the seek rules read of the drama on screen. Times are in seconds of the shared player's clip.
struct SeekState {
    TaskEnum task = TaskEnum::PurePlayback;
    int triggerTime = 0;
    int backgroundType = 0;
    // The player's time and the clip's duration, read when the control acts.
    double t = 0;
    double duration = 0;
    // Until its end has been read, a clip may go on past what its header claims or what has been read of it, so the
    // duration is only a bound for skipping to the end, not for a step forward.
    bool endIsKnown = true;
    // Where skipping to the end goes (`EndTarget`).
    double end = 0;
    // The next timed prompt's second, when the drama has one still to come.
    std::optional<double> nextPrompt = std::nullopt;
    bool directOptVideoOver = false;
    bool emptySceneOptVideoOver = false;
    bool collectVideoOver = false;
    bool cluePanelShown = false;
    bool chatVideoOver = false;
    bool chatEnd = false;
};

// What a control does: seek or not, then play or not. A chat drama also marks the seek as its own.
struct SeekStep {
    std::optional<double> to = std::nullopt;
    bool play = false;
    bool seekChat = false;

    bool operator==(const SeekStep&) const = default;
};

SeekStep SkipBackStep(const SeekState& state);
SeekStep Back5sStep(const SeekState& state);
SeekStep Forward5sStep(const SeekState& state);
SeekStep SkipForwardStep(const SeekState& state);

// The clip's end, less the seconds that a favor banner due at the end of a chapter needs, if that leaves any clip.
double EndTarget(double duration, bool keepEndForFavor, double favorShowTime);
// Seconds that the favor banner needs for the drama's reward; 0 when it is no favor reward.
double GetFavorShowTime(const DRDrama& drama);
// The first of the times, in their order, that lies after `t`.
std::optional<double> NextPrompt(const std::vector<double>& promptTimes, double t);

// The forward controls work in a passed story, or in a clue hunt once its clip is over and the last clue is found.
bool CanSeekForward(bool storyPassed, TaskEnum task, bool collectVideoOver, bool clueFound);

// How a forward button looks and whether it takes clicks; `interactable` is none where it is left as it is.
struct ForwardLook {
    enum class Sprite { Normal, Pressed, Disabled };
    Sprite sprite;
    std::optional<bool> interactable;

    bool operator==(const ForwardLook&) const = default;
};
ForwardLook ForwardButtonLook(bool storyPassed, TaskEnum task, bool collectVideoOver, bool clueFound, bool pressed);

}  // namespace reelpath
