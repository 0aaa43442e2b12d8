// The model's favor with each character, and the levels that it reaches.

#include "core/DataTableExtension.h"
#include "core/content/RowRules.h"
#include "core/text/LocalizationExtension.h"
#include "net/Lookup.h"
#include "net/PlayerDataModel.h"
#include "net/WebReqMgr.h"

namespace reelpath {
namespace {

// 0 when that level opens none.
int PortraitOpenedAt(const DRCharacter& character, int level) {
    // The slots count from 1 to kCount inclusive, which leaves 0 free to mean none. When two slots
    // carry the same level, the lower index wins.
    for (int index = 1; index <= character.portraitunlock.kCount; ++index) {
        if (character.portraitunlock[index] == level) return index;
    }
    return 0;
}

}  // namespace

// Gives 0 both without user data and for a character who has no entry yet.
int PlayerDataModel::GetCharacterFavor(int characterId) const {
    if (!userdata) return 0;
    const v1::CharacterFavor* held = Lookup::First(userdata->characters(), &v1::CharacterFavor::id, characterId);
    return held ? held->favor() : 0;
}

int PlayerDataModel::GetCharacterFavorLv(int characterId) const {
    const DRFavorability* level = GetCharacterFavorCfg(characterId);
    return level ? level->Id : 0;
}

const DRFavorability* PlayerDataModel::GetCharacterFavorCfg(int characterId) const {
    // A favor below 0 is looked up as 0, so a held -5 finds the same level as 0 does.
    return FindFavorLevel(Table<DRFavorability>(), std::max(GetCharacterFavor(characterId), 0));
}

// Where GetCharacterFavorLv answers 0 when no level fits, this falls back on the level with the
// lowest id.
int PlayerDataModel::GetFavorLv(int favor) {
    const DRFavorability* level = FindFavorLevel(Table<DRFavorability>(), favor);
    if (!level) level = Table<DRFavorability>().MinIdDataRow();
    return level ? level->Id : 0;
}

const DRFavorability* PlayerDataModel::GetFavorCfg(int level) {
    // Only the upper end is capped: with a top level of 5, asking for 8 gives row 5, while a level
    // below the table's lowest goes to the lookup as it is.
    return FindRow<DRFavorability>(std::min(level, GetMaxFavorLv()));
}

int PlayerDataModel::GetMaxLvFavor() {
    // Takes the favor of the row with the highest id, without searching for the highest number.
    // ReplyBounds uses it as the upper bound of a favor.
    const DRFavorability* top = Table<DRFavorability>().MaxIdDataRow();
    return top ? top->number : 0;
}

int PlayerDataModel::GetMaxFavorLv() {
    const DRFavorability* top = Table<DRFavorability>().MaxIdDataRow();
    return top ? top->Id : 0;
}

void PlayerDataModel::UpdateCharacterFavor(const v1::CharacterFavor& characterFavor) {
    if (!userdata) return;
    bool isHeld = false;
    // Runs on after a match, so that duplicate entries of one character stay equal.
    for (v1::CharacterFavor& held : *userdata->mutable_characters()) {
        if (held.id() != characterFavor.id()) continue;
        held.set_favor(characterFavor.favor());
        isHeld = true;
    }
    if (!isHeld) *userdata->add_characters() = characterFavor;
}

void PlayerDataModel::SetFavorInitValue() {
    if (!userdata) return;
    for (const DRCharacter& character : Table<DRCharacter>().GetAllDataRows()) {
        // Characters who already have an entry keep their favor, so a repeated call only fills
        // gaps.
        if (Lookup::First(userdata->characters(), &v1::CharacterFavor::id, character.Id)) continue;
        v1::CharacterFavor& added = *userdata->add_characters();
        added.set_id(character.Id);
        added.set_favor(character.initialLove);
    }
}

void PlayerDataModel::ReportPhotoUnlock(const v1::FavorReward& favorReward) {
    const DRCharacter* character = FindRow<DRCharacter>(favorReward.character_id());
    WebReqMgr* client = WebReqMgr::Instance();
    if (!character || !client) return;
    client->ReportPhotoUnlock(ReportPhotoData{
        .character_id = character->Id,
        .character = LocalizationExtension::LoadLanguage(character->name),
        .album_id = PortraitOpenedAt(*character, favorReward.level()),
    });
}

}  // namespace reelpath
