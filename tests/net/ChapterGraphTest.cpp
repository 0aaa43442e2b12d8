/*
 * Writes content tables with one story for each entry of a case table, has a chapter's graph built
 * from them and compares the story's children with the expected ones. Where a story leads depends
 * on its kind, on the drama or combination row that belongs to it, and on the drama's task. One
 * running id ties a case to its rows, so the loops that write and check must walk the cases in the
 * same order.
 */
#include "net/ChapterGraph.h"
#include "net/ModelTest.h"

namespace reelpath {
namespace {

using ChapterGraph = ModelTest;

// The drama that "relativeId" names decides. Options that lead out of the chapter or nowhere are
// dropped, a prompt takes its pass target and then its fail target, and playback takes the pass
// target alone.
constexpr int kPlain = 0;
// The second entry of "dramaId" decides: [#,20,11] takes drama 20, which passes to 12 and fails to
// 11, so the story leads to 2 and 1. The lists [20] and [20,99] give nothing.
constexpr int kCombined = 1;
// A story's own drama at the end of the list, as in [20,#], gives its pass and fail targets even
// for task 2. In [#,20] the options count instead: next1 and next4 lead to 3 and 1, and next5 is
// left out.
constexpr int kMixed = 2;

struct EdgeCase {
    const char* what;
    int combination;
    std::string drama;    // columns of the story's first drama; empty for none
    std::string counter;  // columns of its combination, where "#" is that drama's id; empty for none
    // In the order of the columns, with repeats kept: the dramas 12, 11, 12 and 11 give the
    // stories 2, 1, 2 and 1.
    std::vector<int> targets;
};

// Dramas 11, 12 and 13 belong to the stories 1, 2 (both of this chapter) and 3 (of another), and 14 to a story without
// a row. Drama 20 passes to 12 and fails to 11. There is no drama 99.
const EdgeCase kCases[] = {
    {"options in order", kPlain, R"("task":2,"next1":12,"next2":11,"next3":12,"next5":11)", "", {2, 1, 2, 1}},
    {"options that lead nowhere",
     kPlain,
     R"("task":3,"next1":13,"next2":14,"next3":99,"next4":-1,"next5":11)",
     "",
     {1}},
    {"options ignore the outcomes", kPlain, R"("task":2,"passNextId":11)", "", {}},
    {"a prompt, even out of the chapter", kPlain, R"("task":5,"passNextId":13,"failNextId":11)", "", {3, 1}},
    {"a prompt without a pass target", kPlain, R"("task":5,"failNextId":11)", "", {1}},
    {"playback only passes", kPlain, R"("task":1,"passNextId":11,"failNextId":12,"next1":12)", "", {1}},
    {"clues", kPlain, R"("task":4,"passNextId":11)", "", {1}},
    {"a single chat", kPlain, R"("task":6,"passNextId":11)", "", {1}},
    {"a multiple chat", kPlain, R"("task":7,"passNextId":11)", "", {1}},
    {"a special chat at the end", kPlain, R"("task":8)", "", {0}},
    {"a missing pass target", kPlain, R"("task":1,"passNextId":99)", "", {}},
    {"an unknown task", kPlain, R"("task":9,"passNextId":11)", "", {}},
    {"a missing drama", kPlain, "", "", {}},

    {"a combination's last drama", kCombined, R"("task":1,"passNextId":13)", R"("dramaId":[#,20,11])", {2, 1}},
    {"a combination of one drama", kCombined, R"("task":1,"passNextId":13)", R"("dramaId":[20])", {}},
    {"a missing last drama", kCombined, R"("task":1)", R"("dramaId":[20,99])", {}},
    {"a missing combination", kCombined, R"("task":1)", "", {}},

    {"the mix's last drama",
     kMixed,
     R"("task":2,"next1":13,"passNextId":11,"failNextId":12)",
     R"("dramaId":[20,#])",
     {1, 2}},
    {"four options, anywhere", kMixed, R"("task":2,"next1":13,"next4":11,"next5":12)", R"("dramaId":[#,20])", {3, 1}},
    {"an origin prompt", kMixed, R"("task":5,"passNextId":11,"failNextId":12)", R"("Type":1)", {1, 2}},
    {"a CS prompt", kMixed, R"("task":5,"passNextId":11,"failNextId":12)", R"("Type":2)", {1}},
    {"a prompt of an unknown mix", kMixed, R"("task":5,"passNextId":11,"failNextId":12)", R"("Type":3)", {}},
    {"mixed playback", kMixed, R"("task":1,"passNextId":12)", R"("Type":1)", {2}},
    {"mixed playback at the end", kMixed, R"("task":1,"passNextId":-1)", R"("Type":1)", {0}},
    {"a missing mix", kMixed, R"("task":1,"passNextId":12)", "", {}},
    {"a mixed story without a drama", kMixed, "", R"("dramaId":[11,20])", {}},

    {"an unknown kind of story", 3, R"("task":1,"passNextId":12)", R"("dramaId":[#,20])", {}},
};

TEST_F(ChapterGraph, FollowsTheEdgeRules) {
    constexpr int kFirstId = 100;  // a case's story, drama and combination share an id; a target of 0 is that story
    std::map<std::string, std::vector<std::string>> tables = {
        {"Story", {R"({"Id":1,"chapter":1})", R"({"Id":2,"chapter":1})", R"({"Id":3,"chapter":2,"relativeId":20})"}},
        {"Drama",
         {R"({"Id":11,"storyId":1})", R"({"Id":12,"storyId":2})", R"({"Id":13,"storyId":3})",
          R"({"Id":14,"storyId":4})", R"({"Id":20,"task":5,"passNextId":12,"failNextId":11})"}},
    };
    for (int id = kFirstId; const EdgeCase& each : kCases) {
        tables["Story"].push_back(
            fmt::format(R"({{"Id":{0},"chapter":1,"relativeId":{0},"combination":{1}}})", id, each.combination));
        if (!each.drama.empty()) {
            // For id 100 the second row gets id 40, clear of the dramas 11 to 20, and would lead
            // to story 3.
            tables["Drama"].push_back(fmt::format(R"({{"Id":{0},"storyId":{0},{1}}})", id, each.drama));
            // A later row with a lower id, which must not be taken for the first.
            tables["Drama"].push_back(fmt::format(R"({{"Id":{},"storyId":{},"task":1,"passNextId":13}})", id - 60, id));
        }
        if (std::string counter = each.counter; !counter.empty()) {
            if (const size_t mark = counter.find('#'); mark != counter.npos)
                counter.replace(mark, 1, fmt::to_string(id));
            tables[each.combination == kMixed ? "MixedCombination" : "Combination"].push_back(
                fmt::format(R"({{"Id":{},{}}})", id, counter));
        }
        ++id;
    }
    StartWith(tables);

    const Graph graph = BuildChapterGraph(1);
    for (int id = kFirstId; const EdgeCase& each : kCases) {
        Ids expected = each.targets;
        // A story with nothing after it leads to itself: "a special chat at the end" has id 109,
        // so its {0} becomes {109}.
        std::ranges::replace(expected, 0, id);
        const auto targets = graph.GetChildren(id++);
        EXPECT_EQ(Ids(targets.begin(), targets.end()), expected) << each.what;
    }
    // Story 3 is a target in chapter 1 but gets no list there. In chapter 2 it is the sole entry,
    // since its targets 2 and 1 get none either.
    EXPECT_FALSE(graph.GetAdjacencyList().contains(3));
    EXPECT_EQ(BuildChapterGraph(2).GetAdjacencyList(), Graph::AdjacencyList({{3, {2, 1}}}));
}

}  // namespace
}  // namespace reelpath
