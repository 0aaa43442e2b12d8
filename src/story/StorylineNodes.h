// The story map's graph and what it draws of it: one node object per story that can be reached from the chapter's
// start, shown by its kind and the player's progress, and the lines between them, the route over its sisters. A node
// that is reached opens the play screen at its story.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/scene/SceneObject.h"
#include "net/Graph.h"
#include "story/StorylineRules.h"

namespace reelpath {

class UGuiForm;

class StorylineNodes {
public:
    using NodeMap = std::map<int, Ref<SceneObject>>;

    explicit StorylineNodes(UGuiForm& form) : form_(form) {}
    StorylineNodes(const StorylineNodes&) = delete;

    // A chapter of its own; the graph is built again when next needed.
    void SetChapter(int chapterId);
    int ChapterId() const { return chapterId; }
    // Finds the layers "Node" and "Line" of a chapter's layout and hides all that they hold. Either may be missing.
    void SetNodeAndLineParent(SceneObject& layout);
    void HideAll();

    // Builds the graph when there is none, and hands it to the player's model, whose queries then walk this chapter.
    void InitGraph();
    // Finds every node of the graph in the layout and draws it with its lines.
    void SetAllNodesInfo();
    // Draws again the nodes found.
    void RefreshNodes();

    const NodeMap& Nodes() const { return dicNodeTrans; }
    const NodeMap& ShownNodes() const { return dicNodeShowTrans; }
    SceneObject* NodeLayer() const { return nodeParent.Get(); }
    int SelectId() const { return selectId; }

    void EnterNode(int storyId) const;

    // The pointer relays of a node's parts; each takes the object under the pointer.
    static void OnBigNormalEnterEvt(SceneObject& obj);
    static void OnBigNormalExitEvt(SceneObject& obj);
    static void OnHighlightEnter(SceneObject& obj);
    static void OnHighlightExit(SceneObject& obj);
    static void OnSmallFinishedEnter(SceneObject& obj);
    static void OnSmallFinishedExit(SceneObject& obj);

private:
    NodeFlags FlagsOf(int storyId) const;
    void SetNodeInfo(int nodeId, SceneObject& node);
    void SetBigNode(int nodeId, SceneObject& big, const NodeFlags& flags);
    void SetSmallNode(int nodeId, SceneObject& small, const NodeFlags& flags);
    void SetEndingNode(int nodeId, SceneObject& end, const NodeFlags& flags, int endingId);
    void SetAchievementNode(int nodeId, SceneObject& achievement, const NodeFlags& flags);
    void SetEndNode(int nodeId, SceneObject& end, const NodeFlags& flags);
    // The button's one click: this node's.
    void BindClick(SceneObject& target, int nodeId);
    void OnClickNode(int nodeId);

    void SetNodeLineState(int nodeId);
    // Null when the layout has no line from a to b.
    SceneObject* FindLine(int a, int b) const;
    // Shows the line as the rule says; whether it is a route.
    bool ApplyLine(int a, int b);
    // The lines from n to each of `ends` (or from each to n), drawn by the rule: the last that is a route, and the
    // others once each.
    struct Routed {
        std::optional<int> route;
        std::vector<int> others;
    };
    Routed ApplyLines(int n, std::span<const int> ends, bool outgoing);
    // Draws the line over the others, if one of them lies higher.
    static void RaiseOver(SceneObject* line, const std::vector<SceneObject*>& others);
    void StartPulse(int nodeId, SceneObject& inProgress);
    void StopPulse(int nodeId, SceneObject* inProgress);

    UGuiForm& form_;
    int chapterId = 0;
    std::optional<Graph> graph;
    // Each story's parents in the graph, ascending: the lines into a story are looked up at every refresh.
    std::map<int, std::vector<int>> parents_;
    std::vector<int> allNodes;
    NodeMap dicNodeTrans;
    NodeMap dicNodeShowTrans;
    int selectId = 0;
    Ref<SceneObject> nodeParent;
    Ref<SceneObject> lineParent;
    // The layout's lines by their two stories, found once per layout.
    std::map<std::pair<int, int>, Ref<SceneObject>> lines_;
    // The pulse of an in-progress small node, one per node, so that a refresh starts no second one.
    std::map<int, Tween> pulses_;
};

}  // namespace reelpath
