/*
 * Sets up a player's progress over a small story graph and asks the model about choices, siblings,
 * lines and chapter ends. Progress is made of passed stories, unlocked stories and the current
 * one, and a line is the ordered list of stories held for a chapter. Reach replaces the whole
 * model, with its graph and lines, so a line has to be set after it.
 */
#include "net/ModelTest.h"

namespace reelpath {
namespace {

// Chapter 1 starts at story 1 and is   1 -> 2 -> 4 -> 5 -> 5   beside 6, and 7 -> 7; 3 also leads to 21 of chapter 2.
//                                        -> 3 -> 4
class PlayerBranches : public ModelTest {
protected:
    struct Progress {
        Ids passed;
        Ids unlocked;
        int current;
    };

    // The rows are not sorted by id: chapter 2 stands before 1, and the stories 23 and 6 come
    // first in their chapters. Results below depend on that, on the repeated 22 in "endId" and on
    // the self edges of 5 and 7, whose dramas name no next story.
    void SetUp() override {
        StartWith({
            {"Chapter",
             {R"({"Id":2,"type":1,"endId":[22,21,22]})", R"({"Id":1,"type":1,"openId":1,"endId":[5]})",
              R"({"Id":3,"type":2})"}},
            {"Story",
             {R"({"Id":23,"chapter":2,"endingID":1})", R"({"Id":21,"chapter":2,"endingID":1})",
              R"({"Id":22,"chapter":2})", R"({"Id":6,"chapter":1})", R"({"Id":1,"chapter":1,"relativeId":1})",
              R"({"Id":2,"chapter":1,"relativeId":2})", R"({"Id":3,"chapter":1,"relativeId":3})",
              R"({"Id":4,"chapter":1,"relativeId":4})", R"({"Id":5,"chapter":1,"relativeId":5})",
              R"({"Id":7,"chapter":1,"relativeId":7})"}},
            {"Drama",
             {R"({"Id":1,"storyId":1,"task":2,"next1":2,"next2":3})", R"({"Id":2,"storyId":2,"task":1,"passNextId":4})",
              R"({"Id":3,"storyId":3,"task":5,"passNextId":4,"failNextId":21})",
              R"({"Id":4,"storyId":4,"task":1,"passNextId":5})", R"({"Id":5,"storyId":5,"task":1})",
              R"({"Id":7,"storyId":7,"task":1})", R"({"Id":21,"storyId":21,"task":1})",
              R"({"Id":22,"storyId":22,"task":3})"}},
        });
    }

    void Reach(const Progress& progress) {
        model = {};
        model.userdata.emplace().set_last_chapter_id(1);
        for (const int id : progress.passed) model.SetStoryNodePassed(id);
        for (const int id : progress.unlocked) model.SetStoryNodeUnlock(id);
        model.cur_story_id = progress.current;
    }
};

TEST_F(PlayerBranches, TellsAChoiceFromAStart) {
    // Being passed decides at the line's end and for a story without a parent: 2 is a choice once
    // passed, 6 is not while merely unlocked. Story 4 directly follows the end of {1,2} and is
    // none, but 3 branches off. Story 7 has itself as a parent through its self edge. For 22 there
    // is no line, since the line is set for chapter 1 alone.
    const struct {
        const char* what;
        Progress progress;
        Ids line;
        int story;
        bool isChoice;
    } cases[] = {
        {"never reached", {{1, 2}, {1}, 2}, {1, 2}, 3, false},
        {"the current story again", {{1}, {1}, 1}, {}, 1, true},
        {"no line, the start story", {{1, 2}, {1}, 2}, {}, 1, false},
        {"no line, another story", {{1}, {2}, 2}, {}, 2, true},
        {"the line's end, passed", {{1, 2}, {1}, 1}, {1, 2}, 2, true},
        {"the line's end, only unlocked", {{1}, {2}, 2}, {1, 2}, 2, false},
        {"right after the line's end", {{1, 2, 4}, {1}, 2}, {1, 2}, 4, false},
        {"another branch", {{1, 2}, {3}, 2}, {1, 2}, 3, true},
        {"no parent, passed", {{1, 2}, {1}, 2}, {1, 2}, 1, true},
        {"no parent, only unlocked", {{1, 2}, {6}, 2}, {1, 2}, 6, false},
        {"its own parent", {{1, 2}, {7}, 2}, {1, 2}, 7, true},
        {"the line of its own chapter counts", {{1, 2}, {22}, 2}, {1, 2}, 22, true},
    };
    for (const auto& each : cases) {
        Reach(each.progress);
        model.SetChapterCurLineNodes(1, each.line);
        EXPECT_EQ(model.IsReqChoose(each.story), each.isChoice) << each.what;
    }
}

TEST_F(PlayerBranches, FindsReachedSiblings) {
    // It takes a reached parent and a reached child of it, and the story itself counts as such a
    // child. For story 3, parent 1 will not do while it is current and not yet passed. Once left
    // or passed it will, and as its chapter's "openId" it needs no unlocking. Unlike for
    // IsReqChoose, the self edge of 7 gives it no parent.
    const struct {
        const char* what;
        Progress progress;
        int story;
        bool expected;
    } cases[] = {
        {"a passed sibling", {{1, 2}, {1}, 2}, 3, true},
        {"an unlocked sibling", {{1}, {2}, 2}, 3, true},
        {"the story itself", {{1}, {3}, 3}, 3, true},
        {"no child reached", {{1}, {1}, 1}, 3, false},
        {"an unreached parent", {{3}, {3}, 3}, 3, false},
        {"the parent in progress", {{2}, {1}, 1}, 3, false},
        {"the parent in progress again", {{1, 2}, {1}, 1}, 3, true},
        {"an unlocked parent that was left", {{2}, {1}, 2}, 3, true},
        {"a parent that is open by default", {{2}, {}, 2}, 3, true},
        {"one of two parents", {{2}, {4}, 4}, 4, true},
        {"a sibling in another chapter", {{3, 21}, {3}, 21}, 4, false},
        {"a start story that is open by default", {{3}, {}, 3}, 21, false},
        {"a self edge is no parent", {{7}, {7}, 1}, 7, false},
        {"no row", {{1, 2}, {1}, 2}, 99, false},
    };
    for (const auto& each : cases) {
        Reach(each.progress);
        EXPECT_EQ(model.IsSameParentPassedOrUnlock(each.story), each.expected) << each.what;
    }
}

TEST_F(PlayerBranches, AnswerFromTheGraphThatIsHeld) {
    Reach({{1, 2, 4}, {1}, 2});
    model.SetChapterCurLineNodes(1, {1, 2});
    model.userdata.reset();
    EXPECT_EQ(model.GetGraph(), nullptr);
    EXPECT_FALSE(model.IsReqChoose(2));
    EXPECT_FALSE(model.IsSameParentPassedOrUnlock(3));

    model.userdata.emplace().set_last_chapter_id(1);
    // An empty graph takes the place of the built one. In it 4 does not follow 2, so it is a
    // choice until InitGraph reads the tables again.
    model.graph = Graph();
    EXPECT_TRUE(model.IsReqChoose(4));
    model.InitGraph(1);
    EXPECT_FALSE(model.IsReqChoose(4));
    EXPECT_TRUE(model.IsPreNodeOpen(*model.graph, 5));
    EXPECT_FALSE(model.IsPreNodeOpen(*model.graph, 21));
}

TEST_F(PlayerBranches, TakesTheCurrentStoryFromTheSave) {
    // With chapter 1 as the last, a save without stories gives 6, the chapter's first row, and one
    // with stories gives 1, its "openId". Chapter 3 has no stories and chapter 9 no row, so both
    // give 0.
    const struct {
        const char* save;
        int story;
        bool hasGraph;
    } cases[] = {
        {R"({"lastChapterId":1})", 6, true},
        {R"({})", 6, false},
        {R"({"storys":[{"storyId":2}]})", 6, false},
        {R"({"lastChapterId":1,"storys":[{"storyId":2}]})", 1, false},
        {R"({"lastChapterId":1,"lastPlayStoryId":4})", 4, false},
        {R"({"lastChapterId":2})", 21, false},
        {R"({"lastChapterId":3})", 0, false},
        {R"({"lastChapterId":9})", 0, false},
    };
    for (const auto& each : cases) {
        model = {};
        // No case expects 77, so a model that leaves the field alone fails, also where 0 is due.
        model.cur_story_id = 77;
        Receive(each.save);
        EXPECT_EQ(model.cur_story_id, each.story) << each.save;
        EXPECT_EQ(model.graph.has_value(), each.hasGraph) << each.save;
    }
}

TEST_F(PlayerBranches, ReadsTheLines) {
    Reach({{}, {}, 2});
    EXPECT_TRUE(model.IsNodeInCurNodeLineLast(2, 21));
    EXPECT_EQ(model.GetChapterCurStoryNode(2), 21);
    EXPECT_FALSE(model.IsNodeInCurLineNext(1, *model.GetGraph(), 2));

    model.SetChapterCurLineNodes(1, {1, 3, 5});
    // The reference is kept across two more calls and must show the new line, so the stored list
    // has to be replaced in place and must not move when chapter 2 is added.
    const Ids& line = model.GetChapterCurLineNodes(1);
    model.SetChapterCurLineNodes(1, {1, 2, 4});
    model.SetChapterCurLineNodes(2, {21, 22});
    EXPECT_EQ(line, Ids({1, 2, 4}));
    EXPECT_FALSE(model.IsNodeInCurLine(1, 3));
    EXPECT_TRUE(model.IsNodeAdjacentInCurLine(1, 4, 2));
    // The ends of a line are not neighbours, unlike those of the circular list below.
    EXPECT_FALSE(model.IsNodeAdjacentInCurLine(1, 1, 4));
    EXPECT_FALSE(model.IsNodeAdjacentInCurLine(1, 4, 5));
    EXPECT_FALSE(model.IsNodeInCurNodeLineLast(2, 21));
    EXPECT_TRUE(model.IsNodeInCurLineNext(1, *model.GetGraph(), 5));
    // The current story 2 lies in this line and wins over its end, 4. Chapter 2's line does not
    // hold it, so there the end is given.
    EXPECT_EQ(model.GetChapterCurStoryNode(1), 2);
    EXPECT_EQ(model.GetChapterCurStoryNode(2), 22);

    EXPECT_TRUE(model.AreAdjacentInCircularList(Ids{1, 2, 3, 4}, 1, 4));
    EXPECT_FALSE(model.AreAdjacentInCircularList(Ids{1, 2, 3, 4}, 1, 3));
    EXPECT_FALSE(model.AreAdjacentInCircularList({}, 1, 3));
}

TEST_F(PlayerBranches, KnowsWhereChaptersEnd) {
    EXPECT_TRUE(model.IsChapterEndStory(1, 5));
    EXPECT_FALSE(model.IsChapterEndStory(9, 5));
    // The repeated 22 is dropped, and 23 is added for its "endingID". Story 21 has one too but is
    // already listed.
    EXPECT_EQ(model.GetChapterAllEndNodes(2), Ids({22, 21, 23}));
    EXPECT_TRUE(model.IsEndingChapter(3));
    EXPECT_FALSE(model.IsEndingChapter(2));
    EXPECT_EQ(model.GetLastCommonChapterId(), 2);

    model.SetStoryNodePassed(21);
    // Story 21 is an end of chapter 2, yet it does not suffice. With 22 passed as well the answer
    // changes, though 23 is not passed.
    EXPECT_FALSE(model.IsCommonChapterLastNodePass());
    model.SetStoryNodePassed(22);
    EXPECT_TRUE(model.IsCommonChapterLastNodePass());
}

}  // namespace
}  // namespace reelpath
