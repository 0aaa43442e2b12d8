// Decides what plays next on the play screen, and tells the server each step. StoryRouter.cpp holds the decisions in
// plain stories, StoryRouterCombinations.cpp those in combination and mixed stories, and StoryRouterCalls.cpp the
// requests that enter a story, pass it and complete a chapter.
//
// Inside a combination story the dramas follow each other with no request; each one that ends leaves a play record,
// and the end drama passes the whole story at once, whose evaluation picks where it leads. A mixed story is passed
// drama by drama, and its end drama is evaluated like a combination's.
//
// Where nothing can follow, the routing stops: the picture stays, and the return button shows.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "play/PlayRules.h"
#include "play/StoryEntry.h"

namespace reelpath {

class PlayForm;

class StoryRouter {
public:
    explicit StoryRouter(PlayForm& form) : form_(form) {}
    StoryRouter(const StoryRouter&) = delete;

    // Unlocks the story's chapter if need be, and enters the story.
    void Open(int storyId);
    // Replies that are still to come will reach the model, and no longer the screen.
    void Close() { opening_.reset(); }
    // Forgets what the player has done in the drama.
    void Reset();

    // These need a drama on screen.
    void OnClipEnd();
    void OnOptionChosen(int index);
    void SetChatEndNext();
    // The clue hunt's end button. `enableEnd` gives the button back once the hunt has been dealt with.
    void OnClueHuntEnd(std::function<void()> enableEnd);
    // The CS result panel has faded out.
    void OnCSResultEvt(int nextDramaId);
    // A clip of the drama's own story: a wait loop, or a clue's.
    void PlayTaskClip(const std::string& clip, bool loop) { PlayVideo(Drama().storyId, clip, loop); }

    void Stop();
    bool HasStopped() const { return stopped_; }
    // The direct options have been answered, or wait over their loop.
    bool IsPastDirectOpt() const { return bClickOpt || bPlayingDirectOptTask; }

    DramaPlay play;
    CombinationScores scores;
    // The play records of the combination story on screen, in play order, no two alike.
    std::vector<v1::PassDrama> comPassDrama;
    // The drama's own clip has ended.
    bool bDirectOptVideoOver = false;
    bool bEmptySceneOptVideoOver = false;
    bool bChatVideoOver = false;

private:
    using Step = std::function<void()>;

    const DRDrama& Drama() const;

    void SetNonCombinationNext();
    void SetTaskNext();
    void SetDirectOptNext();
    void SetEmptySceneOptNext();
    void SetChatVideoNext();
    void SetQTETaskNext();
    void SetOptNextEvt(int index);
    void SetOptNext(int index, const EntryRule& rule);
    void SwitchToCollectNext(std::function<void()> onPassed);
    void SetChapterEndOptNext(int index);
    void PassToNextDrama(const EntryRule& rule, Step onPassed = {});
    void EnterIfPassed(int dramaId, const EntryRule& rule);
    void EnterTarget(int dramaId, const EntryRule& rule);

    void SetCombinationNext();
    void SetCombPurePlaybackNext();
    void SetComQTETaskNext();
    void SwitchToComCollectNext(std::function<void()> enableEnd);
    void SetComOptNext(int index);
    void ReqComPass(int storyId, std::function<void(int)> callback);
    void SetComEndNext();
    void ResetComData() { comPassDrama.clear(); }
    void AddComRecord(const v1::PassDrama& record);
    // The next drama of a combination story, with no request.
    void PlayInPlace(const DRDrama& next);
    // No next drama: a story with an ending is passed all the same, so that the ending can show.
    void PassForEnding();

    void SetMixCombinationNext();
    void SetMixComQTETaskNext();
    void SwitchToMixComCollectNext(std::function<void()> enableEnd);
    void SetMixComEndNext();

    void PlayStoryVideo(int storyId);
    void Enter(const std::optional<StoryEntry>& entry, const EntryRule& rule);
    void OnEntered(const StoryEntry& entry, const EntryRule& rule, EnterType type, int combineNum);
    void PlayVideo(int storyId, const std::string& videoPath, bool loop = false);
    // `cb` gets the server's next story, unless the passed one has an ending.
    void ReqPassStory(std::function<void(int)> cb);
    void ReqPass(v1::PassStoryReq reqData, std::function<void(int)> cb);
    void ReqCompleteChapterEnd();
    void ReqOptCompleteChapter(int index, Step cb);
    void CompleteChapter(std::function<void(const v1::CompleteChapterResp&)> cb);

    // A callback that does nothing once this opening of the screen is over.
    template <class Function>
    auto WhileOpen(Function function) {
        return [opening = std::weak_ptr(opening_), function](const auto&... arguments) {
            if (!opening.expired()) function(arguments...);
        };
    }
    auto StopOnFailure() {
        return WhileOpen([this](const auto&...) { Stop(); });
    }

    PlayForm& form_;
    std::shared_ptr<std::monostate> opening_;
    // Holds until the next story is entered, since the clip may end at any time before that.
    bool bClickOpt = false;
    bool bPlayingDirectOptTask = false;
    bool stopped_ = false;
};

}  // namespace reelpath
