// What a chapter's map layout says of itself besides its nodes and lines: which stories lie above or below the map's
// normal band, and where the content may go once the map scrolls that far. The asset builder writes it with the
// layout, since both follow from where the nodes stand.
#pragma once

#include <array>
#include <optional>
#include <set>

#include "engine/scene/Component.h"
#include "engine/system/Math.h"
#include "engine/ui/LayoutTypes.h"

namespace reelpath {

class StorylineArea : public Component {
public:
    // Canvas units, of the content's position: [0] is (lowest x, highest x), [1] is (lowest y, highest y).
    using Limits = std::array<Vec2, 2>;

    static void Describe(LayoutTypeBuilder<StorylineArea>& type);

    bool IsTop(int storyId) const { return topIds.contains(storyId); }
    bool IsBottom(int storyId) const { return bottomIds.contains(storyId); }
    bool HasBands() const { return !topIds.empty() || !bottomIds.empty(); }

    std::set<int> topIds;
    std::set<int> bottomIds;
    std::optional<Limits> limits;  // none for a map that never leaves the screen's band
};

}  // namespace reelpath
