// The model's chapters: their progress and rewards, their first and last stories, and their lines.

#include "core/DataTableExtension.h"
#include "core/content/RowRules.h"
#include "net/Lookup.h"
#include "net/PlayerDataModel.h"

namespace reelpath {

const v1::UnlockChapter* PlayerDataModel::GetChapterData(int chapterId) const {
    return chapterData ? Lookup::First(chapterData->chapters(), &v1::UnlockChapter::id, chapterId) : nullptr;
}

void PlayerDataModel::UpdateChapterCompleteRate(int storyId, int rate) {
    const DRStory* story = FindRow<DRStory>(storyId);
    if (!chapterData || !story) return;
    // The story only serves to find its chapter. The rate is stored as given, in each entry with
    // that chapter's id.
    for (v1::UnlockChapter& chapter : *chapterData->mutable_chapters()) {
        if (chapter.id() == story->chapter) chapter.set_completed_rate(rate);
    }
}

void PlayerDataModel::SetChapterRewardGear(int chapterId,
                                           const google::protobuf::RepeatedField<int>& chapterRewardGears) {
    // Creates the chapter's entry even when the reply lists no gears. UpdateChapterRewardGear
    // needs that entry to exist before it adds to it.
    std::vector<v1::ChapterRewardGear>& gears = dicChapterRewardGear_[chapterId];
    gears.clear();
    for (const int gear : chapterRewardGears) gears.push_back(static_cast<v1::ChapterRewardGear>(gear));
}

const std::vector<v1::ChapterRewardGear>& PlayerDataModel::GetChapterRewardGear(int chapterId) const {
    return Lookup::AtOrEmpty(dicChapterRewardGear_, chapterId);
}

void PlayerDataModel::UpdateChapterRewardGear(int chapterId, v1::ChapterRewardGear chapterRewardGear) {
    auto* gears = Lookup::At(dicChapterRewardGear_, chapterId);
    // A gear that is already in the list is not added again, so a repeated reply changes nothing.
    if (gears && !Lookup::Contains(*gears, chapterRewardGear)) gears->push_back(chapterRewardGear);
}

int PlayerDataModel::GetChapterStartStoryId(int id) {
    const DRChapter* chapter = FindRow<DRChapter>(id);
    return chapter ? StartStoryId(*chapter, Table<DRStory>()) : 0;
}

bool PlayerDataModel::IsChapterStartStory(int chapterId, int storyId) {
    // The start of a chapter without a row is given as 0, so story id 0 matches there; pass the id
    // of a real story.
    return storyId == GetChapterStartStoryId(chapterId);
}

std::vector<int> PlayerDataModel::GetChapterEndStoryId(int id) {
    const DRChapter* chapter = FindRow<DRChapter>(id);
    return chapter ? chapter->endId : std::vector<int>();
}

bool PlayerDataModel::IsChapterEndStory(int chapterId, int storyId) {
    return Lookup::Contains(GetChapterEndStoryId(chapterId), storyId);
}

std::vector<int> PlayerDataModel::GetChapterAllEndNodes(int chapterId) {
    std::vector<int> nodes;
    const auto add = [&](int storyId) {
        // An end story may also have an ending of its own and must still appear once. End stories
        // {20, 21}, with endings on 21 and 25, give {20, 21, 25}.
        if (!Lookup::Contains(nodes, storyId)) nodes.push_back(storyId);
    };
    for (const int storyId : GetChapterEndStoryId(chapterId)) add(storyId);
    for (const DRStory& story : Table<DRStory>().GetAllDataRows()) {
        // An `endingID` of 0 or less means that the story has no ending.
        if (story.chapter == chapterId && story.endingID > 0) add(story.Id);
    }
    return nodes;
}

bool PlayerDataModel::IsEndingChapter(int chapterId) {
    const DRChapter* chapter = FindRow<DRChapter>(chapterId);
    return chapter && chapter->type == ChapterType::Ending;
}

int PlayerDataModel::GetLastCommonChapterId() {
    int last = 0;
    for (const DRChapter& chapter : Table<DRChapter>().GetAllDataRows()) {
        // Takes the largest id and not the last row, so the order of the table does not matter.
        // Without a normal chapter the result is 0.
        if (chapter.type == ChapterType::Normal) last = std::max(last, chapter.Id);
    }
    return last;
}

bool PlayerDataModel::IsCommonChapterLastNodePass() const {
    // One end story that meets both conditions is enough: its first drama row is one of the two
    // option tasks, and the story is passed. An end story that opens with another task is ignored
    // even when passed. With no end stories the answer is false.
    return std::ranges::any_of(GetChapterEndStoryId(GetLastCommonChapterId()), [&](int storyId) {
        const DRDrama* first = Table<DRDrama>().GetDataRow([&](const DRDrama& row) { return row.storyId == storyId; });
        const bool isChoice = first && (first->task == TaskEnum::DirectOpt || first->task == TaskEnum::EmptySceneOpt);
        return isChoice && IsStoryPassed(storyId);
    });
}

void PlayerDataModel::SetChapterCurLineNodes(int chapterId, std::vector<int> nodeLines) {
    // Replaces the whole line, and with it the references that GetChapterCurLineNodes gave out for
    // this chapter show the new one.
    dicChapterCurNodes_[chapterId] = std::move(nodeLines);
}

const std::vector<int>& PlayerDataModel::GetChapterCurLineNodes(int chapterId) const {
    return Lookup::AtOrEmpty(dicChapterCurNodes_, chapterId);
}

bool PlayerDataModel::IsNodeInCurLine(int chapterId, int storyId) const {
    return Lookup::Contains(GetChapterCurLineNodes(chapterId), storyId);
}

bool PlayerDataModel::IsNodeAdjacentInCurLine(int chapterId, int storyIdPre, int storyIdBack) const {
    const std::vector<int>& line = GetChapterCurLineNodes(chapterId);
    const auto pre = std::ranges::find(line, storyIdPre);
    const auto back = std::ranges::find(line, storyIdBack);
    // Either order will do, but both ids must be in the line. In {10, 11, 12}, the pair 11 and 10
    // is adjacent and 10 and 12 is not. The same id given twice has distance 0 and is not adjacent
    // to itself.
    return pre != line.end() && back != line.end() && std::abs(back - pre) == 1;
}

bool PlayerDataModel::IsNodeInCurNodeLineLast(int chapterId, int storyId) const {
    return storyId == GetLineEnd(chapterId);
}

bool PlayerDataModel::IsNodeInCurLineNext(int chapterId, const Graph& storyGraph, int storyId) const {
    const std::vector<int>& line = GetChapterCurLineNodes(chapterId);
    // The line must be tested first, as `back()` needs an element. Unlike GetLineEnd, this does
    // not put the start story in the place of an empty line.
    return !line.empty() && storyGraph.HasEdge(line.back(), storyId);
}

int PlayerDataModel::GetChapterCurStoryNode(int chapterId) const {
    const DRStory* current = FindRow<DRStory>(cur_story_id);
    // The story being played wins if it belongs to this chapter, even when it is not in the line.
    // For another chapter, or a current story without a row, the line's end is given.
    return current && current->chapter == chapterId ? cur_story_id : GetLineEnd(chapterId);
}

int PlayerDataModel::GetLineEnd(int chapterId) const {
    const std::vector<int>& line = GetChapterCurLineNodes(chapterId);
    // Gives 0 when the line is empty and the chapter has no row.
    return line.empty() ? GetChapterStartStoryId(chapterId) : line.back();
}

bool PlayerDataModel::AreAdjacentInCircularList(std::span<const int> points, int point1, int point2) {
    const size_t count = points.size();
    const size_t index = std::ranges::find(points, point1) - points.begin();
    // A missing `point1` leaves `index` equal to `count`, and the first test then stops before any
    // `%`, which also covers an empty list, where it would divide by zero. Adding `count` before
    // taking 1 keeps the unsigned index from wrapping: for index 0 of 4 the previous place is (0 +
    // 4 - 1) % 4 = 3, so the first and last points are neighbours.
    return index < count && (points[(index + 1) % count] == point2 || points[(index + count - 1) % count] == point2);
}

}  // namespace reelpath
