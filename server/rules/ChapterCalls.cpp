// The save as a whole, and the chapters.
#include "rules/Calls.h"
#include "rules/ReplyParts.h"

namespace reelpath::Call {
namespace {

// Gear g needs (g + 1) * 25 percent, so gear 0 is earned at 25 and gear 1 at 50.
constexpr int kPercentPerGear = 25;

// A stored id that has no row falls back to the start story of the chapter with the lowest id. The
// result is null when there is no such chapter or start story, and GetData then leaves both
// last-played fields unset.
const DRStory* FindLastStory(const Player& player) {
    const Content& content = player.content;
    if (const DRStory* last = content.stories.GetDataRow(player.save.lastStoryId)) return last;
    const DRChapter* first = content.chapters.MinIdDataRow();
    return first ? content.stories.GetDataRow(content.StartStoryOf(first->Id)) : nullptr;
}

// An id that is not in the tables gets CHAPTER_NOT_FOUND. Only a known but locked chapter gets the
// caller's code. The reference points into the save, so a caller can change the record in place.
ChapterRecord& RequireUnlocked(Player& player, int chapterId, int code) {
    Require(player.content.chapters, chapterId, v1::CHAPTER_NOT_FOUND);
    const auto record = player.save.chapters.find(chapterId);
    if (record == player.save.chapters.end()) throw Refusal(code, "nothing has led to the chapter yet");
    return record->second;
}

}  // namespace

v1::GetDataResp GetData(Player& player, const v1::GetDataReq&) {
    v1::GetDataResp reply;
    if (const DRStory* last = FindLastStory(player)) {
        reply.set_last_play_story_id(last->Id);
        reply.set_last_chapter_id(last->chapter);
    }
    for (const auto& [id, record] : player.save.stories) {
        // A story that is in the save but no longer in the tables is skipped, as its chapter could
        // not be told.
        if (const DRStory* story = player.content.stories.GetDataRow(id)) SetStory(*reply.add_storys(), *story, record);
    }
    AddCharacters(reply, player);
    AddRoses(reply, player);
    AddChatHistory(reply, player);
    return reply;
}

v1::GetFavorResp GetFavor(Player& player, const v1::GetFavorReq&) {
    v1::GetFavorResp reply;
    AddCharacters(reply, player);
    return reply;
}

v1::GetUnlockChapterResp GetUnlockChapter(Player& player, const v1::GetUnlockChapterReq&) {
    v1::GetUnlockChapterResp reply;
    for (const auto& [id, record] : player.save.chapters) {
        v1::UnlockChapter& chapter = *reply.add_chapters();
        chapter.set_id(id);
        // The rate is worked out from the stories' records on each call and is not stored.
        chapter.set_completed_rate(player.CompletedRate(id));
        chapter.mutable_reward_gear()->Add(record.claimedGears.begin(), record.claimedGears.end());
        AddLine(chapter, player, id);
    }
    return reply;
}

// Completing a chapter has unlocked the next already: the game does not wait for this call before it goes on.
v1::UnlockChapterResp UnlockChapter(Player& player, const v1::UnlockChapterReq& request) {
    v1::UnlockChapterResp reply;
    reply.set_unlock_time(RequireUnlocked(player, request.chapter_id(), v1::CHAPTER_OPENID_NOT_UNLOCK).unlockTime);
    return reply;
}

v1::GetChapterRewardResp GetChapterReward(Player& player, const v1::GetChapterRewardReq& request) {
    const int chapterId = request.chapter_id();
    const int gear = request.reward_gear();
    ChapterRecord& record = RequireUnlocked(player, chapterId, v1::CHAPTER_NOT_UNLOCK);
    // The gear has to be checked before it serves as a threshold and as an index into the rewards.
    if (!v1::ChapterRewardGear_IsValid(gear)) throw Refusal(v1::INVALID_PARAM, "there is no such reward");
    // The order matters: insert runs only once the rate is high enough, so a gear asked for too
    // early is not marked as claimed. At 40 percent, gear 1 needs 50 and stops at the first test.
    // At 60 it is inserted, and a second request fails because insert reports a duplicate.
    if (player.CompletedRate(chapterId) < (gear + 1) * kPercentPerGear || !record.claimedGears.insert(gear).second) {
        throw Refusal(v1::CHAPTER_NO_REWARD_GET, "the reward is not earned yet, or has been claimed");
    }
    // Gears count from 0 and rewards from 1, so gear 0 pays reward[1]. The row exists, as
    // RequireUnlocked has looked it up.
    player.save.roses += player.content.chapters.GetDataRow(chapterId)->reward[gear + 1];

    v1::GetChapterRewardResp reply;
    reply.set_rose_num(player.save.roses);
    return reply;
}

}  // namespace reelpath::Call
