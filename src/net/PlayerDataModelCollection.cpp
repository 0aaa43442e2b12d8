// The model's achievements, memories and titbits.

#include "core/DataTableExtension.h"
#include "net/Lookup.h"
#include "net/PlayerDataModel.h"

namespace reelpath {
namespace {

bool IsReached(const v1::Achievement& achievement) {
    return achievement.status() == v1::Achievement::REACH || achievement.status() == v1::Achievement::REACH_RECEIVED;
}

bool IsBought(v1::Titbit::TitbitStatus status) {
    return status == v1::Titbit::UNLOCK || status == v1::Titbit::UNLOCK_OPEN;
}

bool IsTitbitOf(int characterId, int titbitId) {
    const DRTitbits* row = FindRow<DRTitbits>(titbitId);
    // A titbit without a row belongs to no character, which keeps it out of the lists and states
    // given per character.
    return row && row->character == characterId;
}

}  // namespace

void PlayerDataModel::GetAchievements(const v1::ListAchievementResp& data) {
    // Achievements that the reply does not mention stay as they were, so a partial list can be
    // passed in.
    for (const v1::Achievement& achievement : data.achievements()) SetAchievement(achievement.id(), achievement);
}

void PlayerDataModel::SetAchievement(int id, const v1::Achievement& achievement) {
    dicAchievement_[id] = achievement;
}

const v1::Achievement* PlayerDataModel::GetAchievement(int id) const {
    return Lookup::At(dicAchievement_, id);
}

int PlayerDataModel::GetReachAchievementNum() const {
    // Counts the stored achievements on each call, so there is no separate number to keep in step
    // with SetAchievement.
    return static_cast<int>(std::ranges::count_if(dicAchievement_, [](auto& each) { return IsReached(each.second); }));
}

bool PlayerDataModel::IsAchievementReach(int id) const {
    const v1::Achievement* achievement = GetAchievement(id);
    return achievement && IsReached(*achievement);
}

bool PlayerDataModel::IsPortraitUnlock(int characterId, int index) const {
    for (const v1::memory& memory : memoryData_) {
        if (memory.character_id() != characterId) continue;
        if (const v1::Portrait* portrait = Lookup::First(memory.portraits(), &v1::Portrait::index, index)) {
            // A listed portrait is settled here, so one that the server holds locked stays locked
            // however high the favor level is.
            return portrait->status() == v1::Portrait::UNLOCK;
        }
    }
    const DRCharacter* character = FindRow<DRCharacter>(characterId);
    // Portraits count from 1, and the range must be tested before `portraitunlock` is read. If
    // entry 2 holds 3, portrait 2 opens at favor level 3.
    if (!character || index < 1 || index > character->portraitunlock.kCount) return false;
    return GetCharacterFavorLv(characterId) >= character->portraitunlock[index];
}

v1::Moment::MomentStatus PlayerDataModel::GetMomentStatus(int characterId, int index) const {
    for (const v1::memory& memory : memoryData_) {
        if (memory.character_id() != characterId) continue;
        // A character may have several memory records, so the search goes on to the next one when
        // this one lacks the moment. A moment found in none is UNKNOWN, which counts as neither
        // unlocked nor opened.
        if (const auto* moment = Lookup::First(memory.moments(), &v1::Moment::index, index)) return moment->status();
    }
    return v1::Moment::UNKNOWN;
}

bool PlayerDataModel::IsMomentUnlock(int characterId, int index) const {
    return GetMomentStatus(characterId, index) == v1::Moment::UNLOCK;
}

bool PlayerDataModel::IsMomentOpened(int characterId, int index) const {
    return GetMomentStatus(characterId, index) == v1::Moment::UNLOCK_OPEN;
}

void PlayerDataModel::SetMomentOpen(int characterId, int index) {
    for (v1::memory& memory : memoryData_) {
        if (memory.character_id() != characterId) continue;
        for (v1::Moment& moment : *memory.mutable_moments()) {
            // Only an unlocked moment moves on to opened. A moment in another status, or one that
            // is not listed, is left alone, and a second call changes nothing.
            if (moment.index() == index && moment.status() == v1::Moment::UNLOCK) {
                moment.set_status(v1::Moment::UNLOCK_OPEN);
            }
        }
    }
}

void PlayerDataModel::SetTitbitStatus(int titbitId, v1::Titbit::TitbitStatus status) {
    v1::Titbit* titbit = Lookup::First(titbits_, &v1::Titbit::id, titbitId);
    // A titbit that the server has not listed yet gets a new record holding just its id and
    // status. An existing record keeps its other fields.
    if (!titbit) titbit = titbits_.Add();
    titbit->set_id(titbitId);
    titbit->set_status(status);
}

const v1::Titbit* PlayerDataModel::GetTitbitData(int titbitId) const {
    return Lookup::First(titbits_, &v1::Titbit::id, titbitId);
}

std::vector<v1::Titbit> PlayerDataModel::GetCharacterUnlockTitbits(int characterId) const {
    std::vector<v1::Titbit> bought;
    for (const v1::Titbit& titbit : titbits_) {
        // The result holds copies in the order of the server's list, not in the display order of
        // GetCharacterTitbitsCfg.
        if (IsBought(titbit.status()) && IsTitbitOf(characterId, titbit.id())) bought.push_back(titbit);
    }
    return bought;
}

v1::Titbit::TitbitStatus PlayerDataModel::GetCharacterTitbitsState(int characterId, int id) const {
    const v1::Titbit* titbit = GetTitbitData(id);
    // UNKNOWN stands for a titbit that the server has not listed as well as for one of another
    // character. GetLocateTitbitsId relies on the first meaning to find locked titbits.
    return titbit && IsTitbitOf(characterId, id) ? titbit->status() : v1::Titbit::UNKNOWN;
}

std::vector<const DRTitbits*> PlayerDataModel::GetCharacterTitbitsCfg(int characterId) {
    return Table<DRTitbits>().GetDataRows([&](const DRTitbits& row) { return row.character == characterId; },
                                          [](const DRTitbits& a, const DRTitbits& b) { return a.sort < b.sort; });
}

int PlayerDataModel::GetLocateTitbitsId(int characterId) const {
    const std::vector<const DRTitbits*> rows = GetCharacterTitbitsCfg(characterId);
    // The status is the outer loop, so a titbit that can be unlocked wins over an unknown one that
    // is displayed before it. With rows 1 UNKNOWN, 2 UNLOCK and 3 CAN_LOCK the result is 3;
    // without row 3 it is 1.
    for (const v1::Titbit::TitbitStatus wanted : {v1::Titbit::CAN_LOCK, v1::Titbit::UNKNOWN}) {
        for (const DRTitbits* row : rows) {
            if (GetCharacterTitbitsState(characterId, row->Id) == wanted) return row->Id;
        }
    }
    // Reached when no titbit of the character has either status, for example when all are bought,
    // or when there are no rows.
    return rows.empty() ? 0 : rows.front()->Id;
}

}  // namespace reelpath
