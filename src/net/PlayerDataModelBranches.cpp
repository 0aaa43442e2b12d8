// The model's rules over the story graph: where the player stands, and which branches are open.

#include "core/DataTableExtension.h"
#include "net/ChapterGraph.h"
#include "net/PlayerDataModel.h"

namespace reelpath {
namespace {

// The first row of the lowest chapter, whatever that chapter names as its start.
const DRStory* FindOpeningStory() {
    const DRChapter* chapter = Table<DRChapter>().MinIdDataRow();
    if (!chapter) return nullptr;
    return Table<DRStory>().GetDataRow([&](const DRStory& story) { return story.chapter == chapter->Id; });
}

}  // namespace

void PlayerDataModel::InitGraph(int chapterId) {
    graph = BuildChapterGraph(chapterId);
}

const Graph* PlayerDataModel::GetGraph() {
    // Builds only when no graph is held, so a held graph stays even if the save's last chapter is
    // another one. Methods that use `graph->` call this first and stop on null.
    if (!graph && userdata) InitGraph(userdata->last_chapter_id());
    return graph ? &*graph : nullptr;
}

void PlayerDataModel::GetCurStoryId() {
    if (!userdata) return;
    const int lastChapter = userdata->last_chapter_id();
    const DRStory* opening = FindOpeningStory();
    // The first case that fits wins. With no last played story and last chapter 3, the start story
    // of chapter 3 is taken, unless 3 is the opening chapter and the save has no stories: then it
    // is the opening story, and the graph is built anew. Chapter 0 also gives the opening story,
    // and a negative chapter gives 0.
    if (userdata->last_play_story_id() != 0) {
        cur_story_id = userdata->last_play_story_id();
    } else if (opening && opening->chapter == lastChapter && userdata->storys().empty()) {
        cur_story_id = opening->Id;
        InitGraph(lastChapter);
    } else if (lastChapter == 0) {
        cur_story_id = opening ? opening->Id : 0;
    } else {
        cur_story_id = lastChapter > 0 ? GetChapterStartStoryId(lastChapter) : 0;
    }
}

bool PlayerDataModel::IsReqChoose(int storyId) {
    if (!GetGraph() || !IsStoryReached(storyId)) return false;
    const bool passed = IsStoryPassed(storyId);
    // Playing the current story again counts as a choice wherever the line stands, so this is
    // settled before the line is read.
    if (passed && IsStoryInProgress(storyId)) return true;

    const int chapterId = GetStoryChapterId(storyId);
    const std::vector<int>& line = GetChapterCurLineNodes(chapterId);
    if (line.empty()) return !IsChapterStartStory(chapterId, storyId);
    if (line.back() == storyId) return passed;
    // Going one step on from the line's end is no choice. With the line {10, 11} and the edges 11
    // to 12 and 10 to 13, entering 12 gives false, while 13, once reached, gives true because it
    // branches off elsewhere.
    if (graph->HasEdge(line.back(), storyId)) return false;
    return passed || !graph->GetParents(storyId).empty();
}

bool PlayerDataModel::IsSameParentPassedOrUnlock(int storyId) {
    const DRStory* story = FindRow<DRStory>(storyId);
    if (!GetGraph() || !story) return false;
    std::vector<int> parents = graph->GetParents(storyId);
    // A self edge would list the story as its own parent, and its own state would then count as a
    // parent's.
    std::erase(parents, storyId);

    const auto isLeftBehind = [&](int id) {
        // An unlocked parent that is still being played has not been left yet, so it does not
        // count.
        return IsStoryPassed(id) || (IsStoryUnlock(id) && !IsStoryInProgress(id));
    };
    if (std::ranges::none_of(parents, isLeftBehind)) return false;

    // Not IsStoryReached: a start story that is only open by default does not count.
    const auto isRecorded = [&](int id) {
        return (chapterPassedStory_.Contains(id) || chapterUnlockStory_.Contains(id)) &&
               GetStoryChapterId(id) == story->chapter;
    };
    // The children of a parent include the story itself. If 10 leads to 11 and 12, and 10 is
    // passed and 12 unlocked, asking about 11 gives true. The parent found here need not be the
    // one that was left behind.
    return std::ranges::any_of(parents,
                               [&](int id) { return std::ranges::any_of(graph->GetChildren(id), isRecorded); });
}

bool PlayerDataModel::IsPreNodeOpen(const Graph& storyGraph, int storyId) const {
    // One open parent is enough, and a story without parents gives false. Start stories that are
    // open by default do count here, unlike in IsSameParentPassedOrUnlock.
    return std::ranges::any_of(storyGraph.GetParents(storyId),
                               [&](int parent) { return IsStoryReached(parent) || IsStoryInProgress(parent); });
}

}  // namespace reelpath
