// The chat screen's list of partners: the drama's partners, red-dotted until their conversation has run, above the
// partners of earlier chats, each with an icon, a name and a one-line preview. Items are copied from the layout's
// template once for each partner and reused.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "core/content/Rows.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace reelpath {

class ChatPartnerList {
public:
    // `onPick` gets the partner id of a clicked item.
    ChatPartnerList(SceneObject& itemTemplate, std::function<void(int)> onPick);
    ChatPartnerList(const ChatPartnerList&) = delete;

    // The list's content in the panel in use.
    void SetContent(SceneObject& content) { VerticalLayoutGroup = content; }
    // Forgets the partners; the items and pulses stay in their pools.
    void Clear();

    // The list of a chat with several partners, as it opens: the drama's partners and those of the stored history.
    void OpenMultiChat(const DRDrama& drama);
    // The same list after a Return.
    void ReSortMultiChat(const DRDrama& drama);
    // The list of a one-partner chat after its Return: every partner of the stored history.
    void ShowSingleChatHistory(const DRDrama& drama, int partnerInView, bool firstReturn);

    bool HasRedDot(int teamId) const;
    void ClearRedDot(int teamId) { playerRedDot[teamId] = false; }

private:
    enum class Header { ThisDrama, AnyDrama, ThisDramaThenAny };
    enum class Fallback { None, ConversationOrAll, ConversationOrOtherSide };

    void Sort(const DRDrama& drama);
    void ShowItems(const DRDrama& drama, Header header, Fallback fallback, bool multi);
    void SetHeader(SceneObject& item, int teamId, const DRDrama& drama, Header header) const;
    void SetPreview(SceneObject& item, int teamId, const DRDrama& drama, Fallback fallback, bool multi) const;
    void PlayRedDotAni(int teamId, SceneObject& dot);
    void StopRedDot(int teamId);
    bool IsDramaPartner(const DRDrama& drama, int teamId) const;

    Ref<SceneObject> itemTemplate_;
    Ref<SceneObject> VerticalLayoutGroup;
    std::function<void(int)> onPick_;
    std::vector<int> playerIds;
    std::map<int, std::vector<int>> playerHistoryMsg;
    std::map<int, bool> playerRedDot;
    std::map<int, Ref<SceneObject>> playerChatItems;
    std::map<int, Tween> dicTweener;
};

}  // namespace reelpath
