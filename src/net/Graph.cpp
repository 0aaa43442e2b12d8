/*
 * Keeps directed edges as a list of destinations per source, and answers questions about
 * neighbours, reachable nodes and paths. A node that no edge leaves has no entry and simply has no
 * children. Both searches use a stack of their own instead of recursion, and both end on cyclic
 * graphs.
 */
#include "net/Graph.h"

#include <algorithm>
#include <unordered_set>

namespace reelpath {

void Graph::AddEdge(int source, int destination) {
    // Equal edges are kept, so GetChildren can list a destination twice.
    adjacencyList_[source].push_back(destination);
}

bool Graph::HasEdge(int source, int destination) const {
    return std::ranges::count(GetChildren(source), destination) > 0;
}

// The span views the stored list, so adding an edge to that node can invalidate it.
std::span<const int> Graph::GetChildren(int node) const {
    const auto found = adjacencyList_.find(node);
    return found == adjacencyList_.end() ? std::span<const int>() : found->second;
}

// Looks through every list, and names a source once even if it has equal edges.
std::vector<int> Graph::GetParents(int node) const {
    std::vector<int> parents;
    for (const auto& [source, destinations] : adjacencyList_) {
        if (std::ranges::count(destinations, node) > 0) parents.push_back(source);
    }
    return parents;
}

std::vector<int> Graph::FindAllNodesWithBranch(int startPoint) const {
    std::vector<int> nodes;
    std::unordered_set<int> visited;
    std::vector<int> waiting = {startPoint};
    while (!waiting.empty()) {
        const int node = waiting.back();
        waiting.pop_back();
        // A node can wait several times before its first visit, so it is checked when taken out.
        if (!visited.insert(node).second) continue;
        nodes.push_back(node);
        const std::span<const int> children = GetChildren(node);
        // Pushed in reverse so that the first child is taken next: with 1 to 2, 1 to 3 and 2 to 4,
        // the result is 1, 2, 4, 3.
        waiting.insert(waiting.end(), children.rbegin(), children.rend());
    }
    return nodes;
}

std::vector<std::vector<int>> Graph::GetAllPaths(int source, int destination) const {
    std::vector<std::vector<int>> paths;
    std::vector<int> path;
    std::vector<std::span<const int>> untried;  // the children left to each node of the path
    std::unordered_set<int> onPath;

    const auto enter = [&](int node) {
        // A node already on the path is refused, which breaks cycles, but it may appear again in
        // another path.
        if (!onPath.insert(node).second) return;
        path.push_back(node);
        if (node == destination) paths.push_back(path);
        untried.push_back(node == destination ? std::span<const int>() : GetChildren(node));
    };

    enter(source);
    while (!path.empty()) {
        if (const std::span<const int> children = untried.back(); !children.empty()) {
            // Must come before enter, which puts the child's own list on top.
            untried.back() = children.subspan(1);
            enter(children.front());
        } else {
            onPath.erase(path.back());
            path.pop_back();
            untried.pop_back();
        }
    }
    return paths;
}

}  // namespace reelpath
