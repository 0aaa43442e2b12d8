// The asset builder lays out each chapter's map from the tables, while the map screen shows what the game's own graph
// builder finds in them. On the sample, the two must agree on every node and every line, and each layout must load.
#include <set>

#include "core/DataTableExtension.h"
#include "core/content/RowRules.h"
#include "engine/system/Files.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutTemplates.h"
#include "net/ChapterGraph.h"
#include "story/StorylineArea.h"
#include "support/GameTest.h"

namespace reelpath {
namespace {

using Names = std::set<std::string>;

// Canvas units: the map's band reaches this far up and down, and every node's rectangle is this high.
constexpr float kBand = 320;
constexpr float kNodeHeight = 200;

class StoryMaps : public UnstartedGameTest {};

Names ChildNames(pugi::xml_node layer) {
    Names names;
    for (const pugi::xml_node child : layer.children()) names.insert(child.attribute("name").value());
    return names;
}

TEST_F(StoryMaps, EachChapterHasTheNodesAndLinesOfTheGamesGraph) {
    Start();
    const auto chapters = Table<DRChapter>().GetAllDataRows();
    ASSERT_FALSE(chapters.empty());
    for (const DRChapter& chapter : chapters) {
        SCOPED_TRACE(chapter.Id);
        const Graph graph = BuildChapterGraph(chapter.Id);
        Names nodes, lines;
        for (const int story : graph.FindAllNodesWithBranch(StartStoryId(chapter, Table<DRStory>()))) {
            nodes.insert(std::to_string(story));
            for (const int next : graph.GetChildren(story)) {
                if (next != story) lines.insert(fmt::format("{}_{}", story, next));
            }
        }

        const Path file = Path(REELPATH_GAME_DIR) / fmt::format("Resources/Storyline_{}.xml", chapter.Id);
        const pugi::xml_document layout = ParseXml(ReadFile(file));
        const pugi::xml_node root = layout.child("Object");
        EXPECT_EQ(root.attribute("name").value(), fmt::format("Storyline_{}", chapter.Id));
        EXPECT_EQ(ChildNames(root.find_child_by_attribute("name", "Node")), nodes);
        EXPECT_EQ(ChildNames(root.find_child_by_attribute("name", "Line")), lines);
    }
}

TEST_F(StoryMaps, EachLayoutLoadsWithItsBandsAndLineArt) {
    // The map screen brings the real node; any object of that name will do here.
    gameFolder.Write("Resources/Templates/StoryNode.xml",
                     R"(<Template><Object name="Node" size="240 200"/></Template>)");
    Start();
    for (const DRChapter& chapter : Table<DRChapter>().GetAllDataRows()) {
        SCOPED_TRACE(chapter.Id);
        const auto layout = Layout::LoadResource(fmt::format("Storyline_{}", chapter.Id));
        ASSERT_TRUE(layout);
        const auto& area = layout->Require<StorylineArea>();
        EXPECT_EQ(area.HasBands(), area.limits.has_value());
        for (const SceneObject* node : layout->Find("Node").Children()) {
            const float y = node->Rect().AnchoredPosition().y;
            EXPECT_EQ(area.IsTop(std::stoi(node->Name())), y + kNodeHeight / 2 > kBand) << node->Name();
            EXPECT_EQ(area.IsBottom(std::stoi(node->Name())), y - kNodeHeight / 2 < -kBand) << node->Name();
        }
        for (const SceneObject* line : layout->Find("Line").Children()) {
            for (const char* look : {"Line", "LineDone"}) {
                for (const SceneObject* piece : line->Find(look).Children()) {
                    EXPECT_TRUE(piece->Require<Image>().GetSprite()) << line->Name() << "/" << look;
                }
            }
        }
    }
}

}  // namespace
}  // namespace reelpath
