// The bounds of what a reply can make a screen show. Levels, rates and counts are brought within their table or their
// frame as the reply is read, and texts to a readable length, so that no screen has to doubt what it draws.
#pragma once

#include <string>
#include <string_view>

#include "api/Envelope.h"
#include "api/Json.h"
#include "api/Messages.h"

namespace reelpath::ReplyBounds {

// Of a text from the server that is shown or logged. A longer one is cut and ends in "…".
inline constexpr size_t kMostCharacters = 100;
inline constexpr size_t kMostLines = 3;
// The most that a count without a table shows, as roses or a combination's score: six digits fit every label.
inline constexpr int kMostCount = 999'999;
inline constexpr int kMostPercent = 100;

std::string Shortened(std::string_view text);

// Levels go within the favor table, a favor between 0 and the top level's, a percent between 0 and 100, and a count
// between 0 and kMostCount. Achievements that the table lacks are dropped, since a count of them is drawn.
void Bound(v1::GetDataResp& reply);
void Bound(v1::GetUnlockChapterResp& reply);
void Bound(v1::GetChapterRewardResp& reply);
void Bound(v1::GetFavorResp& reply);
void Bound(v1::StartStoryResp& reply);
void Bound(v1::ChooseStoryResp& reply);
void Bound(v1::PassStoryResp& reply);
// Its changes of favor are kept such that each start and end lies within bounds.
void Bound(v1::CompleteChapterResp& reply);
void Bound(v1::ListAchievementResp& reply);
void Bound(v1::GetAchievementRewardResp& reply);
void Bound(v1::UnlockTitbitResp& reply);
// The other replies carry nothing that is drawn as a number.
inline void Bound(google::protobuf::Message&) {}

// No list of a reply names more than twice as many rows as its table holds, and 64 more, since a server may know of
// rows that the game's tables lack: the stories (of "storys", "lineStoryIds", "canPlayStoryIds"), the chapters
// ("chapters", "unlockChapterIds"), the characters ("characters", "changedFavor", "initFavor", "memories",
// "appHistoryMessages"), the achievements ("achievements", "achievementId"), the titbits ("titbits"), the dramas
// ("dramaUnlockOptions") and the chat messages ("historyMessages", "messageIds", "messageId"). Any other list is held
// to the largest of these bounds, and the whole reply to 32 values for each element that all of them allow together.
ReplyLimits Limits();

// How every reply is read: throws a JsonError as ReadJson does, and gives the reply within its bounds.
template <class Reply>
Reply Read(std::string_view data) {
    Reply reply = ReadJson<Reply>(data);
    Bound(reply);
    return reply;
}

}  // namespace reelpath::ReplyBounds
