/*
 * Checks the order and contents of what a directed graph reports as reachable nodes, parents and
 * paths. A small tangled graph serves for the exact results and a long chain for the depth.
 */
#include <gmock/gmock.h>

#include "net/Graph.h"

namespace reelpath {
namespace {

using Ids = std::vector<int>;
using Paths = std::vector<Ids>;

// With a repeated edge, a self edge, a cycle, and a node that is met again deeper down before its turn.
Graph Tangle() {
    Graph graph;
    for (const auto& [from, to] : {std::pair(1, 3), {1, 2}, {1, 4}, {1, 2}, {3, 3}, {3, 4}, {4, 1}, {4, 5}, {2, 5}}) {
        graph.AddEdge(from, to);
    }
    return graph;
}

TEST(Graph, ListsWhatIsReachableOnceInPreOrder) {
    const Graph graph = Tangle();
    // Children go in the order of their edges: 3 leads on to 4 and 5 before 2 has its turn. Below,
    // the unknown node 9 yields just itself.
    EXPECT_EQ(graph.FindAllNodesWithBranch(1), Ids({1, 3, 4, 5, 2}));
    EXPECT_EQ(graph.FindAllNodesWithBranch(2), Ids({2, 5}));
    EXPECT_EQ(graph.FindAllNodesWithBranch(9), Ids({9}));
    EXPECT_EQ(graph.GetParents(2), Ids({1}));
    EXPECT_EQ(graph.GetParents(3), Ids({1, 3}));
}

TEST(Graph, FindsEverySimplePath) {
    const Graph graph = Tangle();
    // The edge from 1 to 2 was added twice, so its path comes twice, while GetParents names 1
    // once.
    EXPECT_EQ(graph.GetAllPaths(1, 5), Paths({{1, 3, 4, 5}, {1, 2, 5}, {1, 4, 5}, {1, 2, 5}}));
    EXPECT_EQ(graph.GetAllPaths(1, 4), Paths({{1, 3, 4}, {1, 4}}));
    EXPECT_EQ(graph.GetAllPaths(3, 3), Paths(1, Ids{3}));
    EXPECT_EQ(graph.GetAllPaths(5, 1), Paths());
}

TEST(Graph, WalksAChainDeeperThanTheStack) {
    constexpr size_t kLength = 300'000;
    Graph graph;
    for (size_t node = 1; node < kLength; ++node) graph.AddEdge(node, node + 1);
    EXPECT_EQ(graph.FindAllNodesWithBranch(1).size(), kLength);
    EXPECT_THAT(graph.GetAllPaths(1, kLength), testing::ElementsAre(testing::SizeIs(kLength)));
}

}  // namespace
}  // namespace reelpath
