/*
 * Builds the partner list in three steps: an entry method fills playerIds with its red dots and
 * histories, Sort orders the ids and hides the pooled items, and ShowItems shows and fills one
 * item for each id. Sort must run before ShowItems, since hiding afterwards would blank the list.
 * The entry methods differ in where the ids come from and in how far SetHeader and SetPreview may
 * search for a name, icon and preview. Items and pulses are kept by partner id, so they outlive a
 * change of drama or panel. Opening a list also erases some group chats from the player data model
 * itself.
 */
#include "play/chat/ChatPartnerList.h"

#include <algorithm>

#include "core/AtlasTools.h"
#include "core/DataTableExtension.h"
#include "core/GameManager.h"
#include "core/form/UGuiForm.h"
#include "core/text/LocalizationExtension.h"
#include "core/text/LocalizationId.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/LocalizationComponent.h"
#include "net/Lookup.h"
#include "net/PlayerDataModel.h"
#include "play/chat/ChatRules.h"

namespace reelpath {
namespace {

std::span<const DRMessage> Messages() {
    return Table<DRMessage>().GetAllDataRows();
}

void SetWord(SceneObject& labelObject, int word) {
    Label& label = labelObject.Require<Label>();
    // Without a font for the language the label keeps the one it has.
    if (const FontAsset* font = UGuiForm::GetTMPFontAsset(GameManager::Localization().GetLanguage())) {
        label.SetFont(font);
    }
    labelObject.GetOrAdd<LocalizationId>().SetLocalizationId(word);
    label.SetText(LocalizationExtension::LoadLanguage(word));
}

// The word that previews a row.
int PreviewWord(const DRMessage& row) {
    // Pictures and videos are previewed by a fixed localized word, other rows by their own text.
    switch (row.contentType) {
        case ShowEnum::Video: return 120;
        case ShowEnum::Picture: return 119;
        default: return row.txt;
    }
}

// Sorted by id, so that the caller can take the last element as the latest row.
std::vector<const DRMessage*> RowsOf(int teamId, bool otherSideOnly) {
    std::vector<const DRMessage*> rows;
    for (const DRMessage& row : Messages()) {
        if (row.teamId == teamId && (!otherSideOnly || row.owner == SenderEnum::Other)) rows.push_back(&row);
    }
    std::ranges::sort(rows, {}, &DRMessage::Id);
    return rows;
}

}  // namespace

ChatPartnerList::ChatPartnerList(SceneObject& itemTemplate, std::function<void(int)> onPick)
    : itemTemplate_(itemTemplate), onPick_(std::move(onPick)) {
    itemTemplate.Hide();
}

void ChatPartnerList::Clear() {
    playerIds.clear();
    playerHistoryMsg.clear();
    playerRedDot.clear();
}

// Looks the id up with find, so asking about an unknown partner gives false and adds no entry.
bool ChatPartnerList::HasRedDot(int teamId) const {
    const auto found = playerRedDot.find(teamId);
    return found != playerRedDot.end() && found->second;
}

bool ChatPartnerList::IsDramaPartner(const DRDrama& drama, int teamId) const {
    return Lookup::Contains(drama.SpecialId, teamId);
}

void ChatPartnerList::OpenMultiChat(const DRDrama& drama) {
    PlayerDataModel& model = PlayerDataModel::Instance();
    playerIds = drama.SpecialId;
    for (const int id : playerIds) {
        playerHistoryMsg[id] = model.GetHistoryMsgByTeamId(id, drama.Id);
        // Each partner of the drama starts with a dot, which also lifts it in the sort until
        // ClearRedDot is called.
        playerRedDot[id] = true;
    }
    // Erases from the model's own map, not from a copy, and before the loop below so that those
    // groups are not listed. With drama partners 6 and 12, group 7 goes.
    for (const int group : GroupChatsLeftOut(drama.SpecialId)) model.HistoryMsgs.erase(group);
    for (const auto& [id, ids] : model.HistoryMsgs) {
        // A drama partner who also has stored history is listed once and keeps the dot and the
        // history set above.
        if (Lookup::Contains(playerIds, id)) continue;
        playerIds.push_back(id);
        playerHistoryMsg[id] = {ids.message_id().begin(), ids.message_id().end()};
        playerRedDot[id] = false;
    }
    Sort(drama);
    ShowItems(drama, Header::ThisDramaThenAny, Fallback::ConversationOrAll, true);
}

// Keeps playerIds as they are and only orders them anew, so a partner whose dot was cleared moves
// below the drama partners that still have one.
void ChatPartnerList::ReSortMultiChat(const DRDrama& drama) {
    Sort(drama);
    ShowItems(drama, Header::ThisDrama, Fallback::ConversationOrOtherSide, true);
}

void ChatPartnerList::ShowSingleChatHistory(const DRDrama& drama, int partnerInView, bool firstReturn) {
    // Later returns reuse the ids gathered here.
    if (firstReturn) {
        auto& history = PlayerDataModel::Instance().GetHistoryMsgs();
        const int inView[] = {partnerInView};
        // The group in view, if it is one, keeps its history.
        for (const int group : GroupChatsLeftOut(inView)) history.erase(group);
        playerIds.clear();
        for (const auto& [id, ids] : history) {
            playerIds.push_back(id);
            playerRedDot[id] = false;
        }
    }
    Sort(drama);
    ShowItems(drama, Header::AnyDrama, Fallback::None, false);
}

// A partner without a character row sorts with 0. The sort is stable, so partners with equal keys
// keep their earlier order.
void ChatPartnerList::Sort(const DRDrama& drama) {
    const auto keyOf = [&](int id) {
        const DRCharacter* character = FindRow<DRCharacter>(id);
        return PartnerKey{id, IsDramaPartner(drama, id), HasRedDot(id), character ? character->sort : 0};
    };
    std::ranges::stable_sort(playerIds, [&](int a, int b) { return ListsBefore(keyOf(a), keyOf(b)); });
    // Hides every pooled item, including those of partners who are no longer listed; ShowItems
    // shows the current ones again.
    for (const auto& [id, item] : playerChatItems) {
        if (item) item->Hide();
    }
}

void ChatPartnerList::ShowItems(const DRDrama& drama, Header header, Fallback fallback, bool multi) {
    for (size_t place = 0; place < playerIds.size(); ++place) {
        const int id = playerIds[place];
        // Indexing adds an empty reference for a new partner, which the next line fills with a
        // copy of the template.
        Ref<SceneObject>& item = playerChatItems[id];
        if (!item) item = itemTemplate_->CopyUnder(*VerticalLayoutGroup);
        // Made in another panel's list.
        if (item->Parent() != VerticalLayoutGroup.Get()) item->SetParent(*VerticalLayoutGroup);
        item->Show();
        item->SetSiblingIndex(place);
        item->SetName(std::to_string(id));
        SetHeader(*item, id, drama, header);
        SetPreview(*item, id, drama, fallback, multi);
        SceneObject& dot = item->Find("RedDot");
        // The list of a one-partner chat shows no dots, whatever playerRedDot says.
        const bool on = multi && HasRedDot(id);
        dot.SetActive(on);
        if (on) {
            PlayRedDotAni(id, dot);
        } else {
            StopRedDot(id);
        }
        // The handler holds `this`, so the list must outlive any click on its items.
        item->Require<Button>().onClick.Set([this, id] { onPick_(id); });
    }
}

void ChatPartnerList::SetHeader(SceneObject& item, int teamId, const DRDrama& drama, Header header) const {
    // Drama id 0 makes HeaderRow accept a row of any drama.
    const DRMessage* row = HeaderRow(Messages(), teamId, header == Header::AnyDrama ? 0 : drama.Id);
    // Only a partner from outside the drama may borrow a name and icon from another drama.
    if (!row && header == Header::ThisDramaThenAny && !IsDramaPartner(drama, teamId)) {
        row = HeaderRow(Messages(), teamId);
    }
    // Without one, the item keeps what it showed.
    if (!row) return;
    item.Find<Image>("Icon").SetSprite(AtlasTools::Instance().GetSprite(row->icon));
    SetWord(item.Find("Name"), row->name);
}

void ChatPartnerList::SetPreview(SceneObject& item, int teamId, const DRDrama& drama, Fallback fallback,
                                 bool multi) const {
    PlayerDataModel& model = PlayerDataModel::Instance();
    // With several partners the preview is chosen from this play, the scripted conversation and
    // the history, in that order; otherwise it is the last stored message.
    const int previewId = multi ? PreviewMessageId(Messages(), Lookup::AtOrEmpty(model.curTeamSendMsgIds, teamId),
                                                   Conversation(Messages(), drama.Id, teamId),
                                                   Lookup::AtOrEmpty(playerHistoryMsg, teamId))
                                : model.GetHistoryMsgLastId(teamId);
    const DRMessage* row = FindMessage(Messages(), previewId);
    if (!row && fallback != Fallback::None) {
        const bool inDrama = IsDramaPartner(drama, teamId);
        const std::vector<const DRMessage*> rows = inDrama
                                                       ? Conversation(Messages(), drama.Id, teamId)
                                                       : RowsOf(teamId, fallback == Fallback::ConversationOrOtherSide);
        if (rows.empty()) return item.Find<Label>("Msg").SetText("");
        // Only a partner outside the drama, after a Return, gets simply the highest id; RowsOf has
        // then already dropped the player's rows.
        row = inDrama || fallback == Fallback::ConversationOrAll ? FallbackPreview(rows) : rows.back();
        // No row comes from the other side, so the item keeps the preview it had.
        if (!row) return;
    }
    if (!row) return item.Find<Label>("Msg").SetText("");
    SetWord(item.Find("Msg"), PreviewWord(*row));
}

// Ends the partner's earlier pulse first, so that two tweens never scale one dot. The new one
// swings between 1.3 and 1 without end until StopRedDot kills it.
void ChatPartnerList::PlayRedDotAni(int teamId, SceneObject& dot) {
    StopRedDot(teamId);
    dot.Rect().SetScale({1.3f, 1.3f, 0.8f});
    dicTweener[teamId] = TweenScale(dot, {1, 1, 1}, 1).SetLoops(-1, LoopType::Yoyo);
}

void ChatPartnerList::StopRedDot(int teamId) {
    const auto found = dicTweener.find(teamId);
    // The killed tween stays in the map, so the IsActive test keeps a second call from killing it
    // again.
    if (found != dicTweener.end() && found->second.IsActive()) found->second.Kill();
}

}  // namespace reelpath
