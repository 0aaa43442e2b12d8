// What the story map shows, as plain functions of plain values: the looks of its five kinds of node, of the line
// between two stories, of the progress bar's reward marks and of a node's favor mark, and where the scroll content
// may stand. The form applies them to its widgets.
#pragma once

#include <optional>
#include <set>
#include <string_view>

#include "core/content/Rows.h"
#include "engine/system/Math.h"
#include "story/StorylineArea.h"

namespace reelpath {

// The four parts of a node object; each kind of story shows one of them.
inline constexpr std::string_view kNodeParts[] = {"BigNode", "SmallNode", "AchievementNode", "EndNode"};
// Empty for a kind without a part: endings and the chapter's end share "EndNode".
std::string_view NodePartOf(NodeType type);

// The player's progress at one story of the chapter on screen.
struct NodeFlags {
    bool passed = false;
    bool unlocked = false;
    bool inProgress = false;
    bool onLine = false;
    // A story that shares a parent with this one is passed or unlocked.
    bool revealed = false;

    bool Shown() const { return unlocked || passed || revealed; }
    bool Reached() const { return unlocked || passed; }
    bool LockedPreview() const { return revealed && !unlocked && !passed; }
    bool Lit() const { return inProgress || (onLine && passed); }
};

struct BigNodeLook {
    // None keeps the colour the name has.
    std::optional<Color> nameColor = {};
    bool mask = false;
    bool current = false;  // "CurNode" and "InProgress"
    bool select = false;
    bool lock = false;
    // The card under the picture: "Storyline/big_node_bg" for a locked preview, else "Storyline/big_node_bg_lock".
    bool lockedCard = false;
};
BigNodeLook BigNodeLookOf(const NodeFlags& flags, bool selected);

struct SmallNodeLook {
    bool unfinished = false;
    bool finished = false;
    bool finishedClickable = false;
    bool inProgress = false;  // shown, clickable and pulsing
    bool lock = false;
};
SmallNodeLook SmallNodeLookOf(const NodeFlags& flags);

// The picture of an ending node's or an end node's icon.
enum class EndIcon {
    Unchanged,
    Done,    // "Storyline/end_node_done"
    Undone,  // "Storyline/end_node_undo"
    Ending,  // by the kind of the story's ending
};

struct EndNodeLook {
    bool clickable = false;
    EndIcon icon = EndIcon::Unchanged;
    std::optional<bool> gray = {};  // none leaves it
    std::optional<bool> lock = {};
};
// A story that ends in one of the endings.
EndNodeLook EndingNodeLookOf(const NodeFlags& flags);
// The story that completes the chapter.
EndNodeLook EndNodeLookOf(const NodeFlags& flags);
// The sprite of an ending of that kind (the `type` of its row); empty for an unknown kind.
std::string_view EndingIconSprite(int endingType);

// An achievement node's icon is in colour, rather than grey.
inline bool AchievementLit(const NodeFlags& flags) {
    return flags.inProgress || flags.onLine;
}

// What decides the line from story a to story b.
struct LineFlags {
    bool aPassed = false;
    bool aInProgress = false;
    bool aOnLine = false;
    // a is the last story of the current line, or the chapter's start while the line is empty.
    bool aLast = false;
    bool bInProgress = false;
    bool bOnLine = false;
    // a and b stand next to each other in the current line.
    bool adjacent = false;
};

struct LineLook {
    bool shown = false;
    bool route = false;  // "LineDone"
    bool plain = false;  // "Line"
};
LineLook LineLookOf(const LineFlags& flags);

// One mark of the progress bar; mark 0 stands at the bar's start and shows nothing.
struct RewardMarkLook {
    bool finished = false;
    bool undone = false;
    bool reward = false;
};
// The claim gear of a mark from 1 on: 0 to 3, and 3 for any later mark.
int RewardMarkGear(int mark);
// `rate` is the chapter's completion in per cent; without a record of the chapter every mark is undone.
RewardMarkLook RewardMarkLookOf(int mark, bool hasRecord, int rate, const std::set<int>& claimedGears);

enum class FavorMark { None, Rise, Fall };
// The mark of a drama's `reward` ("kind:character:amount") for the chosen character.
FavorMark FavorMarkOf(std::string_view reward, int characterId);

// The content's width for the nodes that are shown, in canvas units: the viewport's width while none lies right of
// it, else enough to show the rightmost one with a margin.
struct RightmostNode {
    float x = 0;  // of its centre, in the node layer
    float width = 0;
};
float ContentWidth(float viewWidth, float layerWidth, std::optional<RightmostNode> rightmost);

// The content's y that brings a story into view, in canvas units: 0 for a story in the normal band, and for one above
// or below it a place within the chapter's limits. None when the chapter has no limits, and the content stays.
struct BandPlace {
    bool top = false;
    bool bottom = false;
    float y = 0;       // the node's anchored y in the node layer
    float height = 0;  // the node's
    float viewHeight = 0;
};
std::optional<float> LocateY(const BandPlace& place, const std::optional<StorylineArea::Limits>& limits);
inline bool IsOutOfBand(const BandPlace& place) {
    return place.top || place.bottom;
}

// The limits are written for a view 2436 units wide; a narrower view may go further right by the difference.
Vec2 KeepWithinLimits(Vec2 position, const StorylineArea::Limits& limits, float viewWidth);

}  // namespace reelpath
