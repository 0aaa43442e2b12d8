// The model's chat messages: those of the open chat, and the history of each conversation.

#include "core/DataTableExtension.h"
#include "net/Lookup.h"
#include "net/PlayerDataModel.h"

namespace reelpath {
namespace {

void AddMissing(v1::messageIds& history, const std::vector<int>& ids) {
    for (const int id : ids) {
        // The history is searched again after each addition, so an id repeated within `ids` is
        // also added once. The order of arrival is kept.
        if (!Lookup::Contains(history.message_id(), id)) history.add_message_id(id);
    }
}

}  // namespace

void PlayerDataModel::SaveHistoryMsgData(const google::protobuf::Map<int, v1::messageIds>& msgData) {
    HistoryMsgs.clear();
    for (const auto& team : msgData) HistoryMsgs.emplace(team.first, team.second);
}

void PlayerDataModel::SaveSendMsgIds(int selectTeamId, const DRMessage& msg) {
    std::vector<int>& shown = curTeamSendMsgIds[selectTeamId];
    // Showing a message again does not move it: the list keeps the order in which messages first
    // appeared.
    if (!Lookup::Contains(shown, msg.Id)) shown.push_back(msg.Id);
}

void PlayerDataModel::UpdateHistoryMsg(const MessageIds& addMsgIds) {
    for (const auto& [teamId, ids] : addMsgIds) {
        // An existing history is left untouched by `try_emplace`. A new conversation takes the ids
        // as they come, repeats included, while a known one only gains what it lacks: {1, 2} with
        // {2, 3} becomes {1, 2, 3}.
        const auto [entry, isNew] = HistoryMsgs.try_emplace(teamId);
        if (isNew) {
            entry->second.mutable_message_id()->Add(ids.begin(), ids.end());
        } else {
            AddMissing(entry->second, ids);
        }
    }
}

PlayerDataModel::ChatHistory& PlayerDataModel::GetHistoryMsgs() {
    for (const auto& [teamId, ids] : curTeamSendMsgIds) {
        // The test must come before `HistoryMsgs[teamId]`, which creates the entry. A conversation
        // that already has a history does not receive the shown messages here; that is left to
        // UpdateHistoryMsg.
        if (!HistoryMsgs.contains(teamId)) AddMissing(HistoryMsgs[teamId], ids);
    }
    return HistoryMsgs;
}

std::vector<int> PlayerDataModel::GetHistoryMsgByTeamId(int teamId) const {
    const auto& ids = Lookup::AtOrEmpty(HistoryMsgs, teamId).message_id();
    return {ids.begin(), ids.end()};
}

std::vector<int> PlayerDataModel::GetHistoryMsgByTeamId(int teamId, int selfId) const {
    std::vector<int> ids = GetHistoryMsgByTeamId(teamId);
    std::erase_if(ids, [&](int id) {
        const DRMessage* message = FindRow<DRMessage>(id);
        return !message || message->dramaId == selfId;
    });
    return ids;
}

int PlayerDataModel::GetHistoryMsgLastId(int teamId) const {
    // What the open chat has shown goes before the history. There the largest id with a row
    // counts, whatever the order: {5, 9, 7} gives 9. The history instead gives its last entry,
    // with no check for a row: {4, 8, 6} gives 6.
    int largestShown = 0;
    for (const int id : Lookup::AtOrEmpty(curTeamSendMsgIds, teamId)) {
        if (FindRow<DRMessage>(id)) largestShown = std::max(largestShown, id);
    }
    if (largestShown > 0) return largestShown;
    const std::vector<int> history = GetHistoryMsgByTeamId(teamId);
    return history.empty() ? 0 : history.back();
}

}  // namespace reelpath
