/*
 * Holds the chat's rules as functions of their arguments alone, with no state kept between calls.
 * A row either offers replies, passes on to another row or ends the conversation, and StepAfter
 * turns that into the next step to play. Other functions pick the rows that give a partner its
 * header and preview, order the partner list, and give layout values for a panel position or reply
 * count. Returned row pointers point into the caller's rows and are valid only as long as those
 * are.
 */
#include "play/chat/ChatRules.h"

#include <algorithm>

namespace reelpath {

bool Continues(const DRMessage& row) {
    // Replies win: a row with both replies and a passNextId waits for the player.
    return row.passNextId > 0 && !OffersOptions(row);
}

bool OffersOptions(const DRMessage& row) {
    return row.next[1] > 0 || row.next[2] > 0;
}

bool IsEndRow(const DRMessage& row) {
    // Compares with exactly 0, while the tests above ask for more than 0. A row with no replies
    // and a negative passNextId is therefore neither an end nor a continuation, and StepAfter
    // reports it as broken.
    return row.next[1] == 0 && row.next[2] == 0 && row.passNextId == 0;
}

std::vector<int> ReplyIds(const DRMessage& row) {
    std::vector<int> ids;
    for (int number = 1; number <= 2; ++number) {
        if (row.next[number] > 0) ids.push_back(row.next[number]);
    }
    return ids;
}

const DRMessage* FindMessage(std::span<const DRMessage> rows, int id) {
    const auto found = std::ranges::find(rows, id, &DRMessage::Id);
    return found == rows.end() ? nullptr : &*found;
}

// Sorted by id, since the order of the table is not relied on.
std::vector<const DRMessage*> Conversation(std::span<const DRMessage> rows, int dramaId, int teamId) {
    std::vector<const DRMessage*> found;
    for (const DRMessage& row : rows) {
        if (row.dramaId == dramaId && row.teamId == teamId) found.push_back(&row);
    }
    std::ranges::sort(found, {}, &DRMessage::Id);
    return found;
}

// Takes the first row in table order that has both a name and an icon; dramaId 0 matches any
// drama.
const DRMessage* HeaderRow(std::span<const DRMessage> rows, int teamId, int dramaId) {
    const auto found = std::ranges::find_if(rows, [&](const DRMessage& row) {
        return row.teamId == teamId && (dramaId == 0 || row.dramaId == dramaId) && row.name > 0 && !row.icon.empty();
    });
    return found == rows.end() ? nullptr : &*found;
}

// Team id 0 marks the row that belongs to the drama itself and not to a partner.
const DRMessage* SpecialRow(std::span<const DRMessage> rows, int dramaId) {
    const auto found =
        std::ranges::find_if(rows, [&](const DRMessage& row) { return row.teamId == 0 && row.dramaId == dramaId; });
    return found == rows.end() ? nullptr : &*found;
}

ChatStep StepAfter(std::span<const DRMessage> rows, const DRMessage& current, bool isFirst,
                   const std::set<int>& shown) {
    // Only the first row's own time is waited out before options or an end; a negative time counts
    // as 0.
    const float pauseAfter = isFirst ? static_cast<float>(std::max(current.time, 0)) : 0.f;
    if (OffersOptions(current)) return {ChatStep::Kind::Options, nullptr, pauseAfter};
    if (IsEndRow(current)) return {ChatStep::Kind::End, nullptr, pauseAfter};
    if (!Continues(current)) return {ChatStep::Kind::Broken};

    const DRMessage* next = FindMessage(rows, current.passNextId);
    // A missing row, a row that points to itself or one already shown in this chain breaks off, so
    // rows that pass in a circle cannot run forever.
    if (!next || next->Id == current.Id || shown.contains(next->Id)) return {ChatStep::Kind::Broken};
    const float pauseBefore = static_cast<float>(std::max(next->time, 0));
    // From a first row with time 2 to a next row with time 5 the pause is 2; later in the chain it
    // would be 5.
    return {ChatStep::Kind::Follow, next, isFirst ? pauseAfter : pauseBefore};
}

// The more replies are on offer, the lower the view; two or more share the last height.
float ChatViewHeight(size_t replyCount) {
    switch (replyCount) {
        case 0: return 957;
        case 1: return 831;
        default: return 699;
    }
}

std::string_view ChatPanelName(int position) {
    switch (static_cast<PosEnum>(position)) {
        case PosEnum::Left: return "UI/LeftChat";
        case PosEnum::Right: return "UI/RightChat";
        default: return "UI/CenterChat";
    }
}

Placement EndButtonPlacement(int position) {
    if (static_cast<PosEnum>(position) == PosEnum::Right) return {{0, 0}, {0, 0.5f}, {364.6f, 71.4f}};
    return {{1, 0}, {1, 0.5f}, {-95.4f, 82}};
}

// A picture "a" becomes "a_Jp" in Japanese and stays "a" in simplified Chinese. Any other language
// gives an empty name, which ShowSpecialChat treats as no picture.
std::string SpecialPictureName(std::string_view picture, Language language) {
    const std::string name(picture);
    switch (language) {
        case Language::ChineseSimplified: return name;
        case Language::ChineseTraditional: return name + "_Tw";
        case Language::English: return name + "_En";
        case Language::Japanese: return name + "_Jp";
        case Language::Korean: return name + "_Kr";
        default: return {};
    }
}

std::string_view DelayKey(ShowEnum contentType) {
    switch (contentType) {
        case ShowEnum::Picture: return "DelayPicChat";
        case ShowEnum::Video: return "DelayVideoChat";
        default: return "DelayTextChat";
    }
}

// Tries three sources in turn: the highest known id shown in this play, then the scripted
// conversation, then the last stored id. 0 means that there is nothing to preview.
int PreviewMessageId(std::span<const DRMessage> rows, const std::vector<int>& shownNow,
                     const std::vector<const DRMessage*>& conversation, const std::vector<int>& stored) {
    int newest = 0;
    for (const int id : shownNow) {
        if (FindMessage(rows, id)) newest = std::max(newest, id);
    }
    if (newest > 0) return newest;
    if (!conversation.empty()) {
        const DRMessage* lastStatement = nullptr;
        for (const DRMessage* row : conversation) {
            // Stops at the first row with replies, so the preview does not run ahead of the
            // player's choice. If rows 1, 2 and 3 are given and 3 offers replies, the result is 2;
            // if 1 already does, it is 1 itself.
            if (OffersOptions(*row)) break;
            lastStatement = row;
        }
        return (lastStatement ? lastStatement : conversation.front())->Id;
    }
    return stored.empty() ? 0 : stored.back();
}

// Finds the end of the other side's first unbroken run. With the senders player, other, other,
// player, other it returns the third row; without a row from the other side, null.
const DRMessage* FallbackPreview(const std::vector<const DRMessage*>& rows) {
    const DRMessage* last = nullptr;
    for (const DRMessage* row : rows) {
        if (row->owner == SenderEnum::Other) {
            last = row;
        } else if (last) {
            break;
        }
    }
    return last;
}

std::vector<int> GroupChatsLeftOut(std::span<const int> talkedTo) {
    std::vector<int> left;
    for (const int group : {6, 7}) {
        // For partners 7 and 20 the result is just 6.
        if (std::ranges::find(talkedTo, group) == talkedTo.end()) left.push_back(group);
    }
    return left;
}

// Drama partners come first, then red dots, then the lower sort value. Equal keys give false both
// ways, as a sort's comparison must.
bool ListsBefore(const PartnerKey& a, const PartnerKey& b) {
    if (a.inDrama != b.inDrama) return a.inDrama;
    if (a.redDot != b.redDot) return a.redDot;
    return a.sort < b.sort;
}

}  // namespace reelpath
