// A directed graph of ids, such as the stories of a chapter. Its walks do not recurse, so a chain may have any length.
#pragma once

#include <map>
#include <span>
#include <vector>

namespace reelpath {

class Graph {
public:
    // Destinations in the order they were added. A node without an outgoing edge is no key.
    using AdjacencyList = std::map<int, std::vector<int>>;

    // Repeated edges and self edges are kept.
    void AddEdge(int source, int destination);

    bool HasEdge(int source, int destination) const;
    std::span<const int> GetChildren(int node) const;
    // Ascending, each once. A self edge makes a node its own parent.
    std::vector<int> GetParents(int node) const;

    // Every node that can be reached, once, in depth-first pre-order.
    std::vector<int> FindAllNodesWithBranch(int startPoint) const;

    // The paths that visit no node twice. A repeated edge gives its paths again.
    std::vector<std::vector<int>> GetAllPaths(int source, int destination) const;

    const AdjacencyList& GetAdjacencyList() const { return adjacencyList_; }

private:
    AdjacencyList adjacencyList_;
};

}  // namespace reelpath
