#include "support/StoryMapLayout.h"

#include <cmath>

#include <fmt/format.h>

#include "net/ChapterGraph.h"
#include "net/PlayerDataModel.h"

namespace reelpath {

std::string PlainStoryMapLayout(int chapter, std::string_view area, const std::map<int, Vec2>& moved) {
    const Graph graph = BuildChapterGraph(chapter);
    const int start = PlayerDataModel::GetChapterStartStoryId(chapter);
    std::map<int, int> depth{{start, 0}};
    for (const int id : graph.FindAllNodesWithBranch(start)) {
        for (const int child : graph.GetChildren(id)) depth.try_emplace(child, depth[id] + 1);
    }
    std::map<int, int> rowsTaken;
    std::map<int, Vec2> place;
    int deepest = 0;
    for (const auto& [id, column] : depth) {
        const int row = rowsTaken[column]++;
        place[id] = Vec2(300 + 340 * column, (row % 2 ? 1 : -1) * ((row + 1) / 2) * 215);
        deepest = std::max(deepest, column);
    }
    for (const auto& [id, at] : moved) place[id] = at;
    // The rightmost node's right edge and a margin.
    const float width = 300 + 340 * deepest + 120 + 300;
    std::string lines, nodes;
    for (const auto& [id, at] : place) {
        nodes += fmt::format(R"(<Use template="StoryNode" name="{}" pos="{} {}"/>)", id, at.x - width / 2, at.y);
        for (const int child : graph.GetChildren(id)) {
            if (child == id || !place.contains(child)) continue;
            const Vec2 to = place[child];
            const Vec2 middle = (at + to) / 2.f - Vec2(width / 2, 0);
            const float length = glm::length(to - at);
            const float angle = glm::degrees(std::atan2(to.y - at.y, to.x - at.x));
            lines += fmt::format(
                R"(<Object name="{0}_{1}" anchor="stretch"><Image name="Line" color="brown" pos="{2} {3}" size="{4} 6" rotation="0 0 {5}"/>)"
                R"(<Image name="LineDone" color="pink" pos="{2} {3}" size="{4} 10" rotation="0 0 {5}"/></Object>)",
                id, child, middle.x, middle.y, length, angle);
        }
    }
    return fmt::format(R"(<Object name="Storyline_{0}" anchor="left" size="{1} 840">{2})"
                       R"(<Object name="Line" anchor="stretch">{3}</Object>)"
                       R"(<Object name="Node" anchor="stretch">{4}</Object></Object>)",
                       chapter, width, area, lines, nodes);
}

}  // namespace reelpath
