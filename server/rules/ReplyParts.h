// The parts that several replies have, under the same names.
#pragma once

#include "api/Messages.h"
#include "rules/Player.h"

namespace reelpath {

inline void SetFavor(v1::CharacterFavor& entry, int characterId, int favor) {
    entry.set_id(characterId);
    entry.set_favor(favor);
}

inline void SetStory(v1::Story& entry, const DRStory& story, const StoryRecord& record) {
    entry.set_story_id(story.Id);
    // The save keeps the status as a plain number, which has to match the values of
    // v1::StoryStatus.
    entry.set_status(static_cast<v1::StoryStatus>(record.status));
    entry.set_unlock_time(record.unlockTime);
    entry.set_pass_time(record.passTime);
    entry.set_chapter_id(story.chapter);
}

// Lists every character in the table, also those whose favor has not changed, with the total and
// not the change.
void AddCharacters(auto& reply, const Player& player) {
    for (const DRCharacter& character : player.content.characters.GetAllDataRows()) {
        SetFavor(*reply.add_characters(), character.Id, player.Favor(character.Id));
    }
}

void AddChatHistory(auto& reply, const Player& player) {
    for (const auto& [team, ids] : player.ChatHistory()) {
        (*reply.mutable_app_history_messages())[team].mutable_message_id()->Add(ids.begin(), ids.end());
    }
}

// The chapter must be unlocked, or at() throws. Callers pass a chapter from the save or one they
// have just entered.
void AddLine(auto& reply, const Player& player, int chapterId) {
    for (const Step& step : player.save.chapters.at(chapterId).line) reply.add_line_story_ids(step.storyId);
}

// Gives the balance after the call, so a call that pays or charges roses has to do so first.
void AddRoses(auto& reply, const Player& player) {
    v1::CoinItem& coin = *reply.add_coins();
    coin.set_coin_type(v1::ROSE_COIN);
    coin.set_num(player.save.roses);
}

}  // namespace reelpath
