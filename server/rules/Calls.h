// The calls that read or change a save. Each throws a Refusal when the player may not do that.
#pragma once

#include "api/Messages.h"
#include "rules/Player.h"

namespace reelpath::Call {

// All of these functions share one shape, a Player and a request in and a reply out. Changes go to
// player.save, in memory.
v1::GetDataResp GetData(Player& player, const v1::GetDataReq&);
v1::GetFavorResp GetFavor(Player& player, const v1::GetFavorReq&);
v1::GetUnlockChapterResp GetUnlockChapter(Player& player, const v1::GetUnlockChapterReq&);
// Unlocks nothing itself. It reports the stored unlock time of a chapter that is already open and
// refuses for the others.
v1::UnlockChapterResp UnlockChapter(Player& player, const v1::UnlockChapterReq& request);
v1::GetChapterRewardResp GetChapterReward(Player& player, const v1::GetChapterRewardReq& request);

// StartStory or ChooseStory has to come before PassStory or CompleteChapter, because those two
// accept only the story that stands last on its chapter's line.
v1::StartStoryResp StartStory(Player& player, const v1::StartStoryReq& request);
v1::ChooseStoryResp ChooseStory(Player& player, const v1::ChooseStoryReq& request);
v1::PassStoryResp PassStory(Player& player, const v1::PassStoryReq& request);
v1::CompleteChapterResp CompleteChapter(Player& player, const v1::CompleteChapterReq& request);

v1::ListAchievementResp ListAchievement(Player& player, const v1::ListAchievementReq&);
v1::GetAchievementRewardResp GetAchievementReward(Player& player, const v1::GetAchievementRewardReq& request);
v1::ListMemoryResp ListMemory(Player& player, const v1::ListMemoryReq&);
v1::OpenMomentResp OpenMoment(Player& player, const v1::OpenMomentReq& request);
v1::ListTitbitResp ListTitbit(Player& player, const v1::ListTitbitReq&);
v1::UnlockTitbitResp UnlockTitbit(Player& player, const v1::UnlockTitbitReq& request);
// Needs an earlier UnlockTitbit, since only a bought titbit can be opened.
v1::OpenTitbitResp OpenTitbit(Player& player, const v1::OpenTitbitReq& request);

}  // namespace reelpath::Call
