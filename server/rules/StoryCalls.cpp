// Entering and finishing stories. To the server, starting a story and choosing it are the same move.
#include "rules/Calls.h"
#include "rules/ReplyParts.h"
#include "rules/Verdict.h"

namespace reelpath::Call {
namespace {

// Gives line.end() when the story is not on the line.
Line::iterator FindStep(Line& line, int storyId) {
    return std::ranges::find(line, storyId, &Step::storyId);
}

// Makes the story the end of its chapter's line. One that is off the line brings back the line that last led to it.
const DRStory& Enter(Player& player, int storyId) {
    Save& save = player.save;
    const DRStory& story = Require(player.content.stories, storyId, v1::STORY_NOT_FOUND);
    const bool isStart = storyId == player.content.StartStoryOf(story.chapter);
    // There are two ways in: a passed story has led here, or this is the start of an unlocked
    // chapter. The second is needed because a chapter's start may have no entry in ways.
    if (!save.ways.contains(storyId) && !(isStart && save.chapters.contains(story.chapter))) {
        throw Refusal(isStart ? v1::CHAPTER_NOT_UNLOCK : v1::STORY_NOT_UNLOCK, "nothing has led to the story yet");
    }

    // A way can lead into a chapter that is not unlocked yet. For the others this changes nothing.
    player.UnlockChapter(story.chapter);
    Line& line = save.chapters[story.chapter].line;
    // With 1, 2, 3 on the line, entering 2 leaves 1, 2. Entering 5, whose way is 1, 4, replaces
    // the line and gives 1, 4, 5. A chapter's start without a way gets an empty line here.
    if (FindStep(line, storyId) == line.end()) line = save.ways[storyId];
    // The story's own old step goes too, with all that follow. Their favor, counters and chats
    // vanish from the totals, as these are summed from the lines.
    line.erase(FindStep(line, storyId), line.end());
    line.push_back({storyId});

    // Only the first entry creates a record, so playing again keeps the unlock time and the
    // everPassed and everFailed flags.
    save.stories.try_emplace(storyId, StoryRecord{.unlockTime = player.now});
    save.lastStoryId = storyId;
    player.TakeStock();
    return story;
}

template <class Reply>
Reply EnteredReply(const Player& player, const DRStory& story) {
    Reply reply;
    AddCharacters(reply, player);
    reply.set_combine_num(CounterOf(player, story));
    for (const DRDrama& drama : player.content.dramas.GetAllDataRows()) {
        // Each drama of the story gets an entry, even when none of its options is open, so an
        // empty list tells that all are locked.
        if (drama.storyId != story.Id) continue;
        v1::DramaUnlockOption& options = *reply.add_drama_unlock_options();
        options.set_drama_id(drama.Id);
        for (int option = 1; option <= drama.option.kCount; ++option) {
            if (drama.option[option] > 0 && player.IsOptionOpen(drama, option)) options.add_unlock_options(option);
        }
    }
    return reply;
}

// What the story has brought so far is taken back, so that a report that comes twice counts once.
const DRStory& TakeUpReport(Player& player, int storyId) {
    const DRStory& story = Require(player.content.stories, storyId, v1::STORY_NOT_FOUND);
    const auto chapter = player.save.chapters.find(story.chapter);
    Line* line = chapter == player.save.chapters.end() ? nullptr : &chapter->second.line;
    // Finishing leaves the story last on its line, so the same report can come again until another
    // story of the chapter is entered.
    if (!line || line->empty() || line->back().storyId != storyId) {
        throw Refusal(v1::STORY_NOT_UNLOCK, "the story is not the one that is being played");
    }
    // The step is emptied but not removed: the verdict is then judged without the story's earlier
    // gains, and Finish still finds the step to fill.
    line->back() = {storyId};
    return story;
}

// A reply has room for one character's favor.
void SetFavorReward(v1::Reward& reward, const Player& player, const Step& step) {
    for (const auto& [characterId, change] : step.favor) {
        // Each round overwrites the entry until one holds a level-up. If characters 1 and 2 both
        // change and only 1 rises, the second round returns with 1 in place. If neither rises, 2
        // remains, as the last by id.
        if (reward.favor().is_first_up()) return;
        v1::FavorReward& favor = *reward.mutable_favor();
        favor.set_character_id(characterId);
        favor.set_favor_num(player.Favor(characterId));
        favor.set_level(player.Level(characterId));
        // Compared with the best level before this story, so it has to run before TakeStock raises
        // that level.
        favor.set_is_first_up(favor.level() > player.BestLevel(characterId));
    }
}

// The order carries the result. The step goes on the line first, since favor, the way onward and
// the listed line are read from there. Stock is taken after the favor reward is set and before the
// achievements are listed.
template <class Reply>
Reply Finish(Player& player, const DRStory& story, const Verdict& verdict) {
    Save& save = player.save;
    Line& line = save.chapters[story.chapter].line;
    line.back() = verdict.step;
    if (const DRStory* next = player.content.stories.GetDataRow(player.content.StoryOfDrama(verdict.nextDramaId))) {
        // The way includes the story just finished, so entering the next one can restore this
        // exact line. A line covers one chapter, so a story in another chapter starts with an
        // empty one. A later pass that leads to the same story replaces the way.
        save.ways[next->Id] = next->chapter == story.chapter ? line : Line();
    }

    StoryRecord& record = save.stories[story.Id];
    // The status is that of this playing, while the flags add up: failing once and passing later
    // leaves both set.
    record.status = verdict.failed ? v1::FAIL : v1::PASS;
    (verdict.failed ? record.everFailed : record.everPassed) = true;
    record.passTime = player.now;

    Reply reply;
    SetStory(*reply.mutable_story(), story, record);
    SetFavorReward(*reply.mutable_reward(), player, verdict.step);
    if (verdict.combine) *reply.mutable_reward()->mutable_combine() = *verdict.combine;
    // The record is updated above, so this story already counts in the rate.
    reply.set_completed_rate(player.CompletedRate(story.chapter));
    AddLine(reply, player, story.chapter);

    player.TakeStock();
    for (auto& [id, achievement] : save.achievements) {
        // Lists each achievement once, in the first story reply after it was reached, including
        // those reached in other calls such as opening a moment.
        if (!std::exchange(achievement.announced, true)) reply.add_achievement_id(id);
    }
    return reply;
}

// An option leads where it says; anything else to the start of the chapter with the next id.
void OpenNextChapter(Player& player, const DRStory& story, const v1::PassDrama& record, const Verdict& verdict) {
    const Content& content = player.content;
    const TaskEnum task = content.dramas.GetDataRow(record.drama_id())->task;
    const bool byOption = task == TaskEnum::DirectOpt || task == TaskEnum::EmptySceneOpt;
    const DRStory* next = content.stories.GetDataRow(byOption ? content.StoryOfDrama(verdict.nextDramaId)
                                                              : content.StartStoryOf(story.chapter + 1));
    // After the last chapter there is no next start story, and nothing is unlocked.
    if (!next) return;
    player.UnlockChapter(next->chapter);
    // With an endingID above 0 the next chapter is unlocked all the same, but the last played
    // story stays where it was.
    if (story.endingID <= 0) player.save.lastStoryId = next->Id;
}

}  // namespace

v1::StartStoryResp StartStory(Player& player, const v1::StartStoryReq& request) {
    const DRStory& story = Enter(player, request.story_id());
    auto reply = EnteredReply<v1::StartStoryResp>(player, story);
    // The time of the first entry, which playing again does not change.
    reply.set_unlock_time(player.save.stories[story.Id].unlockTime);
    return reply;
}

v1::ChooseStoryResp ChooseStory(Player& player, const v1::ChooseStoryReq& request) {
    const DRStory& story = Enter(player, request.story_id());
    auto reply = EnteredReply<v1::ChooseStoryResp>(player, story);
    // Entering may have cut the line or brought back another, so the reply carries the new line
    // and the chats that follow from it.
    AddLine(reply, player, story.chapter);
    AddChatHistory(reply, player);
    return reply;
}

v1::PassStoryResp PassStory(Player& player, const v1::PassStoryReq& request) {
    const DRStory& story = TakeUpReport(player, request.story_id());
    // A refusal while judging also undoes the emptied step, because the save is then not written
    // back.
    const Verdict verdict = JudgeStory(player, story, request.item());
    auto reply = Finish<v1::PassStoryResp>(player, story, verdict);
    // 0 when the verdict leads to no known drama.
    reply.set_next_story_id(player.content.StoryOfDrama(verdict.nextDramaId));
    return reply;
}

v1::CompleteChapterResp CompleteChapter(Player& player, const v1::CompleteChapterReq& request) {
    const DRStory& story = TakeUpReport(player, request.story_id());
    // A chapter can have several ends, and the story has to be one of them.
    if (std::ranges::count(Require(player.content.chapters, story.chapter, v1::CHAPTER_NOT_FOUND).endId, story.Id) ==
        0) {
        throw Refusal(v1::CHAPTER_ENDID_NOT_MATCH, "the story does not end its chapter");
    }
    const Verdict verdict = JudgeChapterEnd(player, story, request.item());
    auto reply = Finish<v1::CompleteChapterResp>(player, story, verdict);
    // Runs after Finish, so the reply's completed rate and line still describe the chapter that
    // ends.
    OpenNextChapter(player, story, request.item(), verdict);

    for (const DRCharacter& character : player.content.characters.GetAllDataRows()) {
        const int gained = player.FavorGainedIn(story.chapter, character.Id);
        SetFavor(*reply.add_changed_favor(), character.Id, gained);
        // What the character had without this chapter: the initial love and the gains in other
        // chapters. A favor of 30 with 12 gained here gives 18.
        SetFavor(*reply.add_init_favor(), character.Id, player.Favor(character.Id) - gained);
    }
    return reply;
}

}  // namespace reelpath::Call
