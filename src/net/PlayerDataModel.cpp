/*
 * Turns the server's save into the player's state and answers questions about stories, rewards and
 * drama options from it. SetUserData stores the reply first, and the steps after it read that
 * stored copy or write what it holds into the model's own members. Passed and unlocked stories
 * live in two sets beside the save, so updating a story's record in the save leaves the sets as
 * they are, and the setters leave the save alone. Content rows supply what the save does not say,
 * such as the chapter of a story or the condition of an option.
 */
#include "net/PlayerDataModel.h"

#include "core/DataTableExtension.h"
#include "net/Lookup.h"

namespace reelpath {

void PlayerDataModel::SignIn(std::string newToken, std::string userId) {
    // The reset has to come before the two assignments, since it would wipe them. The same user
    // with a new token keeps all progress.
    if (userId != user_id) *this = PlayerDataModel();
    token = std::move(newToken);
    user_id = std::move(userId);
}

void PlayerDataModel::SetUserData(v1::GetDataResp data) {
    // Must come first: the two story steps and GetCurStoryId read `userdata` and not the argument,
    // which is moved from here.
    userdata = std::move(data);
    GetPassedStoryNode();
    GetUnlockStoryNode();
    SaveHistoryMsgData(userdata->app_history_messages());
    SetRoses(userdata->coins());
    GetCurStoryId();
}

void PlayerDataModel::SetRoses(const Records<v1::CoinItem>& coins) {
    for (const v1::CoinItem& coin : coins) {
        if (coin.coin_type() == v1::ROSE_COIN) roseNum = coin.num();
    }
}

void PlayerDataModel::ClearClientData() {
    userdata.reset();
    chapterData.reset();
    roseNum = 0;
    storyReward_.clear();
    chapterPassedStory_ = {};
    // With this set empty, IsStoryUnlock falls back to the start stories until the next unlock is
    // recorded.
    chapterUnlockStory_ = {};
    dicAchievement_.clear();
    memoryData_.Clear();
    titbits_.Clear();
}

bool PlayerDataModel::IsStoryPassed(int storyId) const {
    return chapterPassedStory_.Contains(storyId);
}

bool PlayerDataModel::IsStoryUnlock(int storyId) const {
    // A single recorded unlock ends the fallback for all chapters, so from then on a start story
    // needs its own record. Passed stories are not looked at here; IsStoryReached takes either.
    if (!chapterUnlockStory_.IsEmpty()) return chapterUnlockStory_.Contains(storyId);
    const DRStory* story = FindRow<DRStory>(storyId);
    return story && IsChapterStartStory(story->chapter, storyId);
}

bool PlayerDataModel::IsFirstStoryPassed() const {
    const DRStory* first = Table<DRStory>().MinIdDataRow();
    return first && IsStoryPassed(first->Id);
}

void PlayerDataModel::SetStoryNodePassed(int storyId) {
    // The set is kept by chapter and the chapter comes from the row, so an id without a row is
    // dropped.
    if (const DRStory* story = FindRow<DRStory>(storyId)) chapterPassedStory_.Add(story->chapter, storyId);
}

void PlayerDataModel::SetStoryNodeUnlock(int storyId) {
    if (const DRStory* story = FindRow<DRStory>(storyId)) chapterUnlockStory_.Add(story->chapter, storyId);
}

void PlayerDataModel::GetPassedStoryNode() {
    if (!userdata) return;
    for (const v1::Story& story : userdata->storys()) {
        if (story.status() == v1::PASS || story.status() == v1::FAIL) SetStoryNodePassed(story.story_id());
    }
}

void PlayerDataModel::GetUnlockStoryNode() {
    if (!userdata) return;
    for (const v1::Story& story : userdata->storys()) {
        if (story.status() == v1::UNLOCK) SetStoryNodeUnlock(story.story_id());
    }
}

const v1::Story* PlayerDataModel::GetStoryNodeData(int storyId) const {
    return userdata ? Lookup::First(userdata->storys(), &v1::Story::story_id, storyId) : nullptr;
}

void PlayerDataModel::UpdateStoryNodeData(const v1::Story& story) {
    if (!userdata) return;
    // A record already held takes over the status and the two times and keeps its other fields; a
    // new one is copied whole.
    if (v1::Story* held = Lookup::First(*userdata->mutable_storys(), &v1::Story::story_id, story.story_id())) {
        held->set_status(story.status());
        held->set_unlock_time(story.unlock_time());
        held->set_pass_time(story.pass_time());
    } else {
        *userdata->add_storys() = story;
    }
}

int PlayerDataModel::GetStoryChapterId(int storyId) {
    const DRStory* story = FindRow<DRStory>(storyId);
    return story ? story->chapter : 0;
}

void PlayerDataModel::SaveStoryReward(int storyId, const v1::Reward& reward) {
    storyReward_[storyId] = reward;
}

const v1::Reward* PlayerDataModel::GetStoryReward(int storyId) const {
    return Lookup::At(storyReward_, storyId);
}

void PlayerDataModel::UpdateStoryCombination(int storyId, int comValue) {
    // Creates an empty reward when the story has none, so GetStoryReward is no longer null for it
    // afterwards.
    storyReward_[storyId].mutable_combine()->set_value(comValue);
}

void PlayerDataModel::SetUnlockOptIdx(const Records<v1::DramaUnlockOption>& data) {
    for (const v1::DramaUnlockOption& drama : data) {
        // Replaces the whole list of this drama. Dramas that the reply leaves out keep theirs.
        dicOptUnlockIdxs_[drama.drama_id()].assign(drama.unlock_options().begin(), drama.unlock_options().end());
    }
}

bool PlayerDataModel::IsOptUnlock(int dramaId, int index) const {
    const DRDrama* drama = FindRow<DRDrama>(dramaId);
    if (!drama) return false;
    // The range is tested before the condition is read. An index outside it, or one with a
    // condition, is open only if the server listed it: with the list {1}, option 2 is open just
    // when its condition is empty.
    if (index >= 1 && index <= drama->unlock.kCount && drama->unlock[index].empty()) return true;
    return Lookup::Contains(Lookup::AtOrEmpty(dicOptUnlockIdxs_, dramaId), index);
}

}  // namespace reelpath
