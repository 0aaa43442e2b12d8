/*
 * Turns a snapshot of the play screen into the seek that a transport button performs. The four
 * step functions branch on the drama's task and return a plain SeekStep; nothing here touches the
 * player or keeps state, so the caller carries the step out. Both back steps pass one gate,
 * CanSeekBack, while the forward steps pick their target task by task. An empty step means that
 * the button does nothing. The functions after them work out end targets and the next prompt, and
 * whether forward buttons are open.
 */
#include "play/SeekRules.h"

#include <algorithm>
#include <cmath>

#include "core/content/RowRules.h"

namespace reelpath {
namespace {

constexpr double kStepSeconds = 5;
constexpr int kChatOverPausedClip = 1;
// How long the favor banner stays, by the direction of the change.
constexpr double kFavorGainShowTime = 4.28;
constexpr double kFavorLossShowTime = 4.96;

// Rounds down so that times compare with the whole-second trigger: with a trigger of 20, a time of
// 20.9 still counts as 20.
int Second(double t) {
    return static_cast<int>(std::floor(t));
}

// Whether the back controls may act: never once the options or the chat have taken over from the clip.
bool CanSeekBack(const SeekState& state, bool beforeTrigger) {
    switch (state.task) {
        case TaskEnum::PurePlayback:
        case TaskEnum::CollectClues:
        case TaskEnum::QTE: return true;
        // Only SkipBackStep brings a real trigger test here; Back5sStep passes true, so for it the
        // end of the clip is the only limit.
        case TaskEnum::DirectOpt: return !state.directOptVideoOver && beforeTrigger;
        case TaskEnum::EmptySceneOpt: return !state.emptySceneOptVideoOver;
        case TaskEnum::SingleChat:
        case TaskEnum::MultiChat:
        case TaskEnum::SpecialChat: return state.backgroundType == kChatOverPausedClip || !state.chatVideoOver;
    }
    return false;
}

SeekStep BackTo(const SeekState& state, double target, bool beforeTrigger) {
    return CanSeekBack(state, beforeTrigger) ? SeekStep{.to = target, .play = true} : SeekStep{};
}

// A chat over a loop that has begun is out of the clip's reach.
bool ChatHasLeftTheClip(const SeekState& state) {
    // The exact opposite of the chat case in CanSeekBack; change both together, or back and
    // forward disagree about when the clip is out of reach.
    return state.backgroundType != kChatOverPausedClip && state.chatVideoOver;
}

}  // namespace

SeekStep SkipBackStep(const SeekState& state) {
    return BackTo(state, 0, Second(state.t) < state.triggerTime);
}

SeekStep Back5sStep(const SeekState& state) {
    return BackTo(state, std::max(0.0, state.t - kStepSeconds), true);
}

SeekStep Forward5sStep(const SeekState& state) {
    // With 58 seconds played of a 60 second clip this gives 60 once the end is known, and 63 while
    // it is not.
    const double p = state.endIsKnown ? std::min(state.duration, state.t + kStepSeconds) : state.t + kStepSeconds;
    const double trigger = state.triggerTime;
    switch (state.task) {
        case TaskEnum::PurePlayback: return {.to = p, .play = true};
        case TaskEnum::DirectOpt:
            if (state.directOptVideoOver) return {};
            // Stops at the trigger so that the options can't be jumped: from 17 with a trigger of
            // 20, the step lands on 20 and not on 22.
            return {.to = std::min(p, trigger), .play = true};
        case TaskEnum::EmptySceneOpt:
            if (state.emptySceneOptVideoOver) return {};
            return {.to = p, .play = true};
        case TaskEnum::CollectClues:
            // Plays without seeking, since `to` stays empty.
            if (state.collectVideoOver && state.cluePanelShown) return {.play = true};
            return {.to = p, .play = true};
        // Goes straight to the next prompt even when it is more than 5 seconds away, and never
        // past it; the plain step applies once no prompt is left.
        case TaskEnum::QTE: return {.to = state.nextPrompt.value_or(p), .play = true};
        case TaskEnum::SingleChat:
        case TaskEnum::MultiChat:
        case TaskEnum::SpecialChat:
            if (ChatHasLeftTheClip(state)) return {.seekChat = true};
            // The step would cross the trigger. From 18 with a trigger of 20, it lands on 20 while
            // the chat is still to be finished, and on 23 once it has ended; in neither case does
            // it ask for play.
            if (Second(state.t) <= state.triggerTime && p >= trigger) {
                return {.to = state.chatEnd ? p : trigger, .seekChat = true};
            }
            return {.to = p, .play = true, .seekChat = true};
    }
    return {};
}

SeekStep SkipForwardStep(const SeekState& state) {
    const double trigger = state.triggerTime;
    // Asks for play even when there is no seek, so a clip past the tested point just runs on.
    const auto toEndIf = [&](bool seek) {
        return SeekStep{.to = seek ? std::optional(state.end) : std::nullopt, .play = true};
    };
    switch (state.task) {
        case TaskEnum::PurePlayback: return toEndIf(true);
        case TaskEnum::DirectOpt:
            if (state.directOptVideoOver) return {};
            return {.to = state.t <= trigger ? std::optional(trigger) : std::nullopt, .play = true};
        case TaskEnum::EmptySceneOpt:
            if (state.emptySceneOptVideoOver) return {};
            return toEndIf(state.t <= state.duration);
        case TaskEnum::CollectClues: return toEndIf(state.collectVideoOver || state.t <= state.duration);
        case TaskEnum::QTE: return {.to = state.nextPrompt.value_or(state.end), .play = true};
        case TaskEnum::SingleChat:
        case TaskEnum::MultiChat:
        case TaskEnum::SpecialChat:
            if (ChatHasLeftTheClip(state)) return {.seekChat = true};
            if (Second(state.t) <= state.triggerTime) {
                // After the chat this goes to the full duration and not to `end`, so no favor time
                // is taken off here.
                return {.to = state.chatEnd ? state.duration : trigger,
                        .play = state.backgroundType != kChatOverPausedClip,
                        .seekChat = true};
            }
            return {.to = state.end, .play = true, .seekChat = true};
    }
    return {};
}

double EndTarget(double duration, bool keepEndForFavor, double favorShowTime) {
    // A 30 second clip with a 4.28 second banner ends at 25.72; a 4 second clip keeps its own end,
    // as the difference would fall below 0.
    return keepEndForFavor && duration - favorShowTime > 0 ? duration - favorShowTime : duration;
}

double GetFavorShowTime(const DRDrama& drama) {
    const std::optional<DramaReward> reward = DramaReward::Of(drama);
    if (!reward || reward->kind != DramaReward::Kind::Favor) return 0;
    // A change of 0 takes the loss time.
    return reward->change > 0 ? kFavorGainShowTime : kFavorLossShowTime;
}

std::optional<double> NextPrompt(const std::vector<double>& promptTimes, double t) {
    // Strictly later, so a clip standing on a prompt moves on: with prompts at 5, 12 and 20, a
    // time of 12 gives 20. The list has to be ascending for the first match to be the nearest.
    const auto next = std::ranges::find_if(promptTimes, [t](double time) { return time > t; });
    return next == promptTimes.end() ? std::nullopt : std::optional(*next);
}

bool CanSeekForward(bool storyPassed, TaskEnum task, bool collectVideoOver, bool clueFound) {
    return storyPassed || (task == TaskEnum::CollectClues && collectVideoOver && clueFound);
}

// Gives `interactable` as true in just the cases where CanSeekForward is true; keep the two in
// agreement.
ForwardLook ForwardButtonLook(bool storyPassed, TaskEnum task, bool collectVideoOver, bool clueFound, bool pressed) {
    using enum ForwardLook::Sprite;
    const ForwardLook::Sprite open = pressed ? Pressed : Normal;
    if (storyPassed) return {open, true};
    if (task != TaskEnum::CollectClues) return {Disabled, false};
    if (!collectVideoOver) return {Disabled, std::nullopt};
    return {clueFound ? open : Disabled, clueFound};
}

}  // namespace reelpath
