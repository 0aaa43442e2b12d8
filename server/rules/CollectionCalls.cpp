// Achievements, the memory book and titbits.
#include <fmt/chrono.h>

#include "rules/Calls.h"
#include "rules/ReplyParts.h"

namespace reelpath::Call {
namespace {

// A watched moment stays open whatever its condition says. An unlock story of 0 means no
// condition, and a failed story opens the moment as well as a passed one.
v1::Moment::MomentStatus StatusOfMoment(const Player& player, const DRCharacter& character, int index) {
    if (player.save.watchedMoments.contains({character.Id, index})) return v1::Moment::UNLOCK_OPEN;
    const int storyId = character.momentUnlock[index];
    return storyId == 0 || player.HasFinished(storyId) ? v1::Moment::UNLOCK : v1::Moment::UNKNOWN;
}

// The furthest state is tested first, since a watched titbit is also a bought one. The level test
// uses the best level, so a titbit that was once for sale stays so when favor drops. With an
// unlock level of 3, a best level of 2 gives UNKNOWN and 3 gives CAN_LOCK.
v1::Titbit::TitbitStatus StatusOfTitbit(const Player& player, const DRTitbits& titbit) {
    if (player.save.watchedTitbits.contains(titbit.Id)) return v1::Titbit::UNLOCK_OPEN;
    if (player.save.boughtTitbits.contains(titbit.Id)) return v1::Titbit::UNLOCK;
    return player.BestLevel(titbit.character) >= titbit.unlock ? v1::Titbit::CAN_LOCK : v1::Titbit::UNKNOWN;
}

void FillMemory(v1::memory& memory, const Player& player, const DRCharacter& character) {
    memory.set_character_id(character.Id);
    for (int index = 1; index <= character.moment.kCount; ++index) {
        // Empty columns are left out but the numbering is kept: with columns 1 and 3 filled, the
        // reply has the indexes 1 and 3. OpenMoment expects the same column number back.
        if (character.moment[index].empty()) continue;
        v1::Moment& moment = *memory.add_moments();
        moment.set_index(index);
        moment.set_status(StatusOfMoment(player, character, index));
    }
    // A portrait that is not listed yet opens in the game with the level, without another list being fetched.
    for (int index = 1; index <= character.portraitunlock.kCount; ++index) {
        // The best level decides, so a portrait does not vanish when favor falls. A character
        // without a recorded level counts as level 0.
        if (player.BestLevel(character.Id) < character.portraitunlock[index]) continue;
        v1::Portrait& portrait = *memory.add_portraits();
        portrait.set_index(index);
        portrait.set_status(v1::Portrait::UNLOCK);
    }
}

}  // namespace

v1::ListAchievementResp ListAchievement(Player& player, const v1::ListAchievementReq&) {
    v1::ListAchievementResp reply;
    for (const DRAchievement& row : player.content.achievements.GetAllDataRows()) {
        v1::Achievement& achievement = *reply.add_achievements();
        achievement.set_id(row.Id);
        const auto reached = player.save.achievements.find(row.Id);
        // An achievement that is not reached is still listed, with its id alone and neither status
        // nor date set.
        if (reached == player.save.achievements.end()) continue;
        achievement.set_status(reached->second.claimed ? v1::Achievement::REACH_RECEIVED : v1::Achievement::REACH);
        // The day is that of the server's local time zone, so the same moment can give another
        // date on a server set differently.
        achievement.set_reach_date(fmt::format("{:%Y-%m-%d}", fmt::localtime(std::time_t{reached->second.reachTime})));
    }
    return reply;
}

v1::GetAchievementRewardResp GetAchievementReward(Player& player, const v1::GetAchievementRewardReq& request) {
    const DRAchievement& row = Require(player.content.achievements, request.id(), v1::ACHIEVEMENT_NOT_FOUND);
    const auto reached = player.save.achievements.find(row.Id);
    if (reached == player.save.achievements.end()) throw Refusal(v1::ACHIEVEMENT_NOT_REACHED, "it is not reached yet");
    // Exchange sets the flag and returns its former value in one step. The first claim sees false
    // and goes on to the payment, while a second sees true and is refused before any roses are
    // added.
    if (std::exchange(reached->second.claimed, true))
        throw Refusal(v1::ACHIEVEMENT_REWARD_RECEIVED, "it has been claimed");
    player.save.roses += row.reward;

    v1::GetAchievementRewardResp reply;
    AddRoses(reply, player);
    return reply;
}

v1::ListMemoryResp ListMemory(Player& player, const v1::ListMemoryReq&) {
    v1::ListMemoryResp reply;
    for (const DRCharacter& character : player.content.characters.GetAllDataRows()) {
        FillMemory(*reply.add_memories(), player, character);
    }
    return reply;
}

v1::OpenMomentResp OpenMoment(Player& player, const v1::OpenMomentReq& request) {
    const DRCharacter& character = Require(player.content.characters, request.character_id(), v1::CHARACTER_NOT_FOUND);
    if (character.moment[request.index()].empty()) {
        throw Refusal(v1::MEMORY_MOMENT_RECORD_NOT_FOUND, "there is no such moment");
    }
    // Both UNLOCK and UNLOCK_OPEN pass, so a moment can be opened again. The set then keeps its
    // single entry, and achievements do not count the moment twice.
    if (StatusOfMoment(player, character, request.index()) == v1::Moment::UNKNOWN) {
        throw Refusal(v1::MEMORY_MOMENT_NOT_UNLOCK, "the moment is locked");
    }
    player.save.watchedMoments.emplace(character.Id, request.index());
    // Watched moments count towards achievements, so stock is taken after the insert. This reply
    // cannot name a new achievement. It stays unannounced until a story is next finished.
    player.TakeStock();

    v1::OpenMomentResp reply;
    // This is the time of the present call, not of the first opening, which the save does not
    // keep.
    reply.set_open_time(player.now);
    return reply;
}

v1::ListTitbitResp ListTitbit(Player& player, const v1::ListTitbitReq&) {
    v1::ListTitbitResp reply;
    for (const DRTitbits& row : player.content.titbits.GetAllDataRows()) {
        v1::Titbit& titbit = *reply.add_titbits();
        titbit.set_id(row.Id);
        titbit.set_status(StatusOfTitbit(player, row));
    }
    return reply;
}

v1::UnlockTitbitResp UnlockTitbit(Player& player, const v1::UnlockTitbitReq& request) {
    const DRTitbits& row = Require(player.content.titbits, request.titbit_id(), v1::TITBIT_NOT_FOUND);
    // Only CAN_LOCK goes on to the payment: UNKNOWN means the level is too low, and the two other
    // states mean that it is already bought. This keeps a repeated request from paying twice.
    if (StatusOfTitbit(player, row) != v1::Titbit::CAN_LOCK)
        throw Refusal(v1::TITBIT_NOT_CAN_UNLOCK, "it is not for sale");
    // The check comes before the subtraction so that the balance cannot be overdrawn. The exact
    // price is enough: 30 roses buy a titbit that costs 30 and leave 0.
    if (player.save.roses < row.unlockPay) throw Refusal(v1::TITBIT_UNLOCK_REQUIRE_COIN, "there are too few roses");
    player.save.roses -= row.unlockPay;
    player.save.boughtTitbits.insert(row.Id);
    // The number of bought titbits can meet an achievement, so this has to follow the insert.
    player.TakeStock();

    v1::UnlockTitbitResp reply;
    AddRoses(reply, player);
    return reply;
}

v1::OpenTitbitResp OpenTitbit(Player& player, const v1::OpenTitbitReq& request) {
    const DRTitbits& row = Require(player.content.titbits, request.titbit_id(), v1::TITBIT_NOT_FOUND);
    if (!player.save.boughtTitbits.contains(row.Id)) throw Refusal(v1::TITBIT_NOT_UNLOCK, "it has not been bought");
    // No stock is taken here, because no achievement or level depends on watched titbits.
    player.save.watchedTitbits.insert(row.Id);

    v1::OpenTitbitResp reply;
    reply.set_open_time(player.now);
    return reply;
}

}  // namespace reelpath::Call
