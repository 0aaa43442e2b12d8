/*
 * Turns the places of a chapter's nodes into the scroll view's content width, directions and
 * position. SetChapter supplies the layer and the area; GetOutScreenTopAndBottomItems and
 * SetContentSize then fill the maps that Locate reads to choose where the content goes. Locate
 * keeps the place it reached in located_, and OnValueChanged compares reported positions with it
 * to tell a scroll from the locate's own move. Edges are measured in the node layer's space, so
 * that they compare directly with the nodes' anchored positions.
 */
#include "story/StorylineScroll.h"

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/ui/ScrollView.h"
#include "net/PlayerDataModel.h"
#include "story/StorylineRules.h"

namespace reelpath {

StorylineScroll::StorylineScroll(SceneObject& scrollView)
    : scrollRect(scrollView.Require<ScrollView>()),
      contentRect(scrollView.Find("Viewport/Content")),
      rightTop(scrollView.Find("RightTop")),
      rightBottom(scrollView.Find("RightBottom")) {}

// Comes before the other steps: without an area IsTop and IsBottom are false for every story, and
// without a layer SetContentSize does nothing and Locate stops after its horizontal reset.
void StorylineScroll::SetChapter(int chapterId, SceneObject* nodeLayer, StorylineArea* area) {
    chapterId_ = chapterId;
    nodeLayer_ = nodeLayer;
    area_ = area;
}

// emplace keeps an entry that is already there, so an id left from an earlier chapter would still
// lead to its old node until Clear empties the maps.
void StorylineScroll::GetOutScreenTopAndBottomItems(const NodeMap& nodes) {
    for (const auto& [id, node] : nodes) {
        if (IsTop(id)) outScrollRectTopItems.emplace(id, node);
        if (IsBottom(id)) outScrollRectBottomItems.emplace(id, node);
    }
}

float StorylineScroll::ViewWidth() const {
    return contentRect->Parent()->Rect().Width();
}

// Goes from the object's space to the world, then through the inverse of the layer's transform;
// the 1 in the Vec4 makes translations count. nodeLayer_ is read unchecked, so callers return
// first when there is none.
Vec2 StorylineScroll::InLayer(const SceneObject& object, Vec2 point) const {
    const Mat4 toLayer = glm::inverse(nodeLayer_->Rect().LocalToWorld()) * object.Rect().LocalToWorld();
    return Vec2(toLayer * Vec4(point, 0, 1));
}

void StorylineScroll::SetContentSize(const NodeMap& showNodes) {
    if (!nodeLayer_) return;
    // Back to the start before measuring, since the layer moves with the content and a scrolled
    // view would shift the edges taken below.
    if (scrollRect->NormalizedPosition().x != 0) scrollRect->SetHorizontalPosition(0);
    outScreenWidthItems.clear();

    const SceneObject& viewport = *contentRect->Parent();
    const Box view = viewport.Rect().LocalBox();
    const float rightX = InLayer(viewport, {view.max.x, view.min.y}).x;
    const float topY = InLayer(*rightTop, {0, 0}).y;
    const float bottomY = InLayer(*rightBottom, {0, 0}).y;

    vertical_ = false;
    std::optional<RightmostNode> rightmost;
    for (const auto& [id, node] : showNodes) {
        if (!node) continue;
        const Vec2 place = node->Rect().AnchoredPosition();
        const Vec2 size = node->Rect().Size();
        if (place.x > rightX) {
            outScreenWidthItems.emplace(id, node);
            // On equal x the higher id wins, as the map ascends: nodes 5 and 9 both at 3000 give
            // the width of node 9.
            if (!rightmost || place.x >= rightmost->x) rightmost = RightmostNode{place.x, size.x};
        }
        // The node's edges count here, not its centre: with topY at 300, a node at y 260 that is
        // 100 high reaches 310 and sets the flag. Vertical scrolling does not follow from this but
        // from the area's own lists.
        if (place.y + size.y / 2 > topY || place.y - size.y / 2 < bottomY) bOutScrollTopOrBottom = true;
        if (IsTop(id) || IsBottom(id)) vertical_ = true;
    }
    ScrollView& scroll = *scrollRect;
    scroll.SetHorizontal(true);
    scroll.SetVertical(vertical_);
    scroll.SetMovement(vertical_ ? ScrollView::Movement::Unrestricted : ScrollView::Movement::Elastic);
    const float width = ContentWidth(ViewWidth(), nodeLayer_->Rect().Width(), rightmost);
    contentRect->Rect().SetSize({width, 840});
}

void StorylineScroll::LocateScrollRect(const NodeMap& nodes) {
    const int key = PlayerDataModel::Instance().GetChapterCurStoryNode(chapterId_);
    if (locateNodeId >= 1 && locateNodeId == key) return;
    locateNodeId = key;
    Locate(key, nodes, false);
}

void StorylineScroll::LocateFirstFavorItem(int storyId, const NodeMap& nodes) {
    // The chosen story becomes the located one, so that the locate button brings the current story back.
    if (locateNodeId >= 1 && locateNodeId == storyId) return;
    locateNodeId = storyId;
    Locate(storyId, nodes, true);
}

void StorylineScroll::Locate(int key, const NodeMap& nodes, bool favor) {
    if (scrollRect->NormalizedPosition().x != 0) scrollRect->SetHorizontalPosition(0);
    const auto found = nodes.find(key);
    if (found == nodes.end() || !found->second || !nodeLayer_) return;
    const RectTransform& node = found->second->Rect();
    RectTransform& content = contentRect->Rect();

    const SceneObject& viewport = *contentRect->Parent();
    const float middleX = InLayer(viewport, viewport.Rect().LocalBox().Center()).x;
    const Vec2 place = node.AnchoredPosition();
    // A story this far left cannot be centred without pulling the content's start into the view,
    // so the content stays at its start and just its y returns to 0.
    if (place.x < middleX && !outScreenWidthItems.contains(key)) {
        if (favor) return;
        content.SetAnchoredPosition({content.AnchoredPosition().x, 0});
        // Read back from the content, because OnValueChanged tests for exact equality with what
        // the content holds.
        located_ = content.AnchoredPosition();
        return;
    }
    const std::optional<float> y = LocateY({.top = outScrollRectTopItems.contains(key),
                                            .bottom = outScrollRectBottomItems.contains(key),
                                            .y = place.y,
                                            .height = node.Height(),
                                            .viewHeight = scrollRect->Object().Rect().Height()},
                                           area_ ? area_->limits : std::nullopt);
    if (!y) return;
    // Shifts the content by the node's distance from the middle: with middleX at 1218 and the node
    // at 1500, it moves 282 to the left.
    content.SetAnchoredPosition({content.AnchoredPosition().x + middleX - place.x, *y});
    located_ = content.AnchoredPosition();
}

// The handler captures `this`, so the subscription is a member and ends with the object at the
// latest.
void StorylineScroll::Listen() {
    valueChanged_ = scrollRect->onValueChanged.Subscribe([this](Vec2) { OnValueChanged(); });
}

void StorylineScroll::OnValueChanged() {
    RectTransform& content = contentRect->Rect();
    // The report of a locate's own move is no scrolling: the story stays located. The limits hold for it all the same,
    // or a story near the map's end would leave the content beyond it until the next drag.
    const bool located = located_ && *located_ == content.AnchoredPosition();
    // With locateNodeId at 0, the next LocateScrollRect no longer returns early and can bring the
    // same story back.
    if (!located) {
        located_.reset();
        if (locateNodeId > 0) locateNodeId = 0;
    }
    if (!bOutScrollTopOrBottom || !area_ || !area_->limits) return;
    content.SetAnchoredPosition(KeepWithinLimits(content.AnchoredPosition(), *area_->limits, ViewWidth()));
    // The limits may have moved the content, so the new place is recorded; otherwise the next
    // report would look like a scroll and drop the located story.
    if (located) located_ = content.AnchoredPosition();
}

// The chapter, its layer and area, and bOutScrollTopOrBottom outlast this; SetChapter replaces the
// first three.
void StorylineScroll::Clear() {
    outScreenWidthItems.clear();
    outScrollRectTopItems.clear();
    outScrollRectBottomItems.clear();
    locateNodeId = 0;
    located_.reset();
    valueChanged_.Reset();
}

}  // namespace reelpath
