// The rules of the chat screen, over plain rows: which rows make a conversation, what follows a row that is on screen,
// where the panel and its End button go, and the order of the partner list.
#pragma once

#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/content/Rows.h"
#include "engine/system/Math.h"
#include "framework/Language.h"

namespace reelpath {

// The values of a chat drama's `position`.
enum class PosEnum { None, Left, Center, Right };

// A row that is followed by another without a choice.
bool Continues(const DRMessage& row);
bool OffersOptions(const DRMessage& row);
// Has none of the three that lead on.
bool IsEndRow(const DRMessage& row);
// The replies on offer, first `next1` then `next2`.
std::vector<int> ReplyIds(const DRMessage& row);

// Null when no row has that id.
const DRMessage* FindMessage(std::span<const DRMessage> rows, int id);
// The partner's rows in the drama, by ascending id.
std::vector<const DRMessage*> Conversation(std::span<const DRMessage> rows, int dramaId, int teamId);
// The first row in table order that names the partner; of the drama, unless `dramaId` is 0.
const DRMessage* HeaderRow(std::span<const DRMessage> rows, int teamId, int dramaId = 0);
// The special chat's row of the drama.
const DRMessage* SpecialRow(std::span<const DRMessage> rows, int dramaId);

// What a conversation does once a row is on screen. After a pause of `delay` seconds it shows `row` (Follow), offers
// the row's replies (Options), or ends. Broken is a row that leads nowhere that can be shown: it ends the talk too.
struct ChatStep {
    enum class Kind { Options, End, Follow, Broken };

    Kind kind = Kind::End;
    const DRMessage* row = nullptr;
    float delay = 0;
};

// The first row's `time` is the pause after it; any later row's `time` is the pause before it. `shown` holds the rows
// of this run since the player last chose, so a chain that comes back on itself is broken rather than endless.
ChatStep StepAfter(std::span<const DRMessage> rows, const DRMessage& current, bool isFirst, const std::set<int>& shown);

// The conversation view's height with that many replies on offer.
float ChatViewHeight(size_t replyCount);

// The panel of a `position`; one outside 0 to 3 gets the centre.
std::string_view ChatPanelName(int position);

struct Placement {
    Vec2 anchor;
    Vec2 pivot;
    Vec2 position;
};
// Beside the panel, in the screen's bottom right corner, or bottom left for the right panel.
Placement EndButtonPlacement(int position);

// The special chat's picture in that language; empty for a language without one.
std::string SpecialPictureName(std::string_view picture, Language language);

// The key of the pause before a row of that kind.
std::string_view DelayKey(ShowEnum contentType);

// The message that a partner item previews in the list of a chat with several partners: the newest shown since the
// chat opened, else the last line before the partner's first question here, else its last stored message; 0 for none.
int PreviewMessageId(std::span<const DRMessage> rows, const std::vector<int>& shownNow,
                     const std::vector<const DRMessage*>& conversation, const std::vector<int>& stored);
// Without a message to preview: the last row of the first run of the other side's rows.
const DRMessage* FallbackPreview(const std::vector<const DRMessage*>& rows);

// The group chats 6 and 7 that the stored history loses when a list is built: each that is not one of `talkedTo`, the
// drama's partners in a chat with several, or the partner in view in a one-partner chat.
std::vector<int> GroupChatsLeftOut(std::span<const int> talkedTo);

// One partner as the list sorts it.
struct PartnerKey {
    int id = 0;
    bool inDrama = false;
    bool redDot = false;
    int sort = 0;  // of the character
};
// The drama's partners first, then those with a red dot, then by the character's sort.
bool ListsBefore(const PartnerKey& a, const PartnerKey& b);

}  // namespace reelpath
