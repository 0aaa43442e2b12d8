// The chat screen's moves between the partner list and a partner's messages.

#include "core/DataTableExtension.h"
#include "core/sound/SoundExtension.h"
#include "core/text/LocalizationExtension.h"
#include "core/text/LocalizationId.h"
#include "engine/ui/Label.h"
#include "net/Lookup.h"
#include "net/PlayerDataModel.h"
#include "play/chat/ChatForm.h"

namespace reelpath {
namespace {

std::span<const DRMessage> Messages() {
    return Table<DRMessage>().GetAllDataRows();
}

}  // namespace

// The bubbles are emptied and selectTeamId set first, because the loading below adds bubbles for
// that partner. Three cases follow: a one-partner chat, a partner with messages already sent in
// this play, and a first visit. Only the last can reach OpenMultiChat, so a conversation that has
// begun is not started again.
void ChatForm::OnClickPlayer(int teamId) {
    PlayUISound(UISound::Click);
    RemoveDelays();
    bubbles_->Reset();
    selectTeamId = teamId;
    PlayerDataModel& model = PlayerDataModel::Instance();
    const auto setName = [this](const DRMessage* header) {
        if (!header) return;
        Name->Object().GetOrAdd<LocalizationId>().SetLocalizationId(header->name);
        Name->SetText(LocalizationExtension::LoadLanguage(header->name));
    };

    if (bSingleChat) {
        // Comes before the history is read below, so that the read follows the update.
        model.UpdateHistoryMsg(model.curTeamSendMsgIds);
        SetChatState(true);
        setName(HeaderRow(Messages(), teamId));
        ShowHistory(model.GetHistoryMsgByTeamId(teamId));
        SetEmptyInputState();
        partners_->ClearRedDot(teamId);
        return;
    }
    if (!Lookup::AtOrEmpty(model.curTeamSendMsgIds, teamId).empty()) {
        SetChatState(true);
        // The stored history goes in before this play's messages, so the older bubbles stand above
        // the newer ones.
        LoadHistoryMsgs();
        setName(HeaderRow(Messages(), teamId, dramaCfg->Id));
        ShowHistory(model.curTeamSendMsgIds.at(teamId));
        SetEmptyInputState();
        return;
    }
    // Stays hidden while a drama partner's conversation starts; a partner outside the drama gets
    // it back at the end.
    SetReturnBtnShow(false);
    SetChatState(true);
    LoadHistoryMsgs();
    if (Lookup::Contains(dramaTeamIds, teamId)) return OpenMultiChat();
    setName(HeaderRow(Messages(), teamId));
    SetEmptyInputState();
    SetReturnBtnShow(true);
}

void ChatForm::LoadHistoryMsgs() {
    ShowHistory(PlayerDataModel::Instance().GetHistoryMsgByTeamId(selectTeamId, dramaCfg->Id));
}

void ChatForm::ShowHistory(const std::vector<int>& ids) {
    for (const int id : ids) {
        // An id without a row in the table is skipped.
        if (const DRMessage* row = FindMessage(Messages(), id)) bubbles_->AddBubble(*row);
    }
}

void ChatForm::ShowSingleChatHistory() {
    // Passes true on the first Return only, which makes the list rebuild its partners from the
    // history.
    partners_->ShowSingleChatHistory(*dramaCfg, selectTeamId, std::exchange(bFirstReturn, false));
}

}  // namespace reelpath
