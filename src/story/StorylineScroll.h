// The story map's scrolling: sizes the content to the nodes that are shown, lets it scroll up and down only for a
// chapter with stories above or below the normal band, brings the current story (or a chosen one) to the middle of
// the view, and keeps the content within the chapter's limits. All lengths are canvas units.
#pragma once

#include <map>
#include <optional>

#include "engine/scene/SceneObject.h"
#include "engine/system/Signal.h"
#include "engine/ui/ScrollView.h"
#include "story/StorylineArea.h"

namespace reelpath {

class StorylineScroll {
public:
    using NodeMap = std::map<int, Ref<SceneObject>>;

    // `scrollView` holds "Viewport/Content" and the markers "RightTop" and "RightBottom".
    explicit StorylineScroll(SceneObject& scrollView);
    StorylineScroll(const StorylineScroll&) = delete;

    SceneObject& Content() const { return *contentRect; }
    ScrollView& View() const { return *scrollRect; }

    // The chapter on screen, its node layer and what its layout says of its bands; null ones for a chapter without
    // a layout.
    void SetChapter(int chapterId, SceneObject* nodeLayer, StorylineArea* area);
    // Notes which of the nodes lie above or below the band. Once per opening, after the nodes are found.
    void GetOutScreenTopAndBottomItems(const NodeMap& nodes);
    void SetContentSize(const NodeMap& showNodes);
    // Brings the chapter's current story to the middle, unless it was brought there last and nothing moved since.
    void LocateScrollRect(const NodeMap& nodes);
    void LocateFirstFavorItem(int storyId, const NodeMap& nodes);

    // Listens to the view from an opening to the closing.
    void Listen();
    // Forgets the items and the located story, and stops listening.
    void Clear();

    int LocateNodeId() const { return locateNodeId; }
    bool IsVertical() const { return vertical_; }
    bool OutOfBand() const { return bOutScrollTopOrBottom; }

private:
    // Whether the content moved; `favor` for a chosen story, which moves nothing while it is left of the middle.
    void Locate(int key, const NodeMap& nodes, bool favor);
    void OnValueChanged();
    float ViewWidth() const;
    // A point of `object`'s own space in the node layer's.
    Vec2 InLayer(const SceneObject& object, Vec2 point) const;
    bool IsTop(int storyId) const { return area_ && area_->IsTop(storyId); }
    bool IsBottom(int storyId) const { return area_ && area_->IsBottom(storyId); }

    Ref<ScrollView> scrollRect;
    Ref<SceneObject> contentRect;
    Ref<SceneObject> rightTop;
    Ref<SceneObject> rightBottom;
    Ref<SceneObject> nodeLayer_;
    Ref<StorylineArea> area_;
    int chapterId_ = 0;

    int locateNodeId = 0;
    // Where the last locate put the content; a report of that place is no scrolling of the player's.
    std::optional<Vec2> located_;
    NodeMap outScreenWidthItems;
    NodeMap outScrollRectTopItems;
    NodeMap outScrollRectBottomItems;
    // Some shown node has reached past the band, in this form's life; from then on the limits hold.
    bool bOutScrollTopOrBottom = false;
    bool vertical_ = false;
    Subscription valueChanged_;
};

}  // namespace reelpath
