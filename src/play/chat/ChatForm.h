// The phone chat inside a drama. It is opened with a UserDataArray whose first element is the chat drama's
// `const DRDrama*`, plays the scripted conversation of each partner as bubbles with the player's replies, and hands the
// ids of the shown messages back to the play screen through its End button. A drama with several partners opens on
// their list; task 8 shows the special chat, one picture with perhaps a video behind it.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "core/form/UGuiForm.h"
#include "engine/anim/Tween.h"
#include "engine/video/VideoPlayer.h"
#include "play/chat/ChatBubbles.h"
#include "play/chat/ChatPartnerList.h"
#include "play/chat/ChatRules.h"

namespace reelpath {

class Button;
class CanvasGroup;
class Image;
class Label;
class UGUISpriteAnimation;

class ChatForm : public UGuiForm {
public:
    static void Describe(LayoutTypeBuilder<ChatForm>& type);

    // Null until a drama has been opened.
    const DRDrama* Drama() const { return dramaCfg; }
    VideoPlayer& MediaPlayer() const { return *mediaPlayer; }

    // Shows the conversation (true) or the partner list.
    void SetChatState(bool showConversation);
    void SetReturnBtnShow(bool bShow);
    // The replies of `msg` on offer, or its end.
    void SetChatOptInfo(const DRMessage& msg);
    // Starts the conversation of the partner in view with this drama.
    void OpenMultiChat();

private:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(const UserData&) override;

    void Clear();
    void SetChatShow(int pos);
    void BindPanel(SceneObject& panel);
    void StartConversation(bool emptiesOptions);
    void ShowLive(const DRMessage& row);
    void Continue(const DRMessage& current, bool isFirst);
    void TakeStep(const DRMessage& current, const ChatStep& step, bool afterPause);
    void ShowReply(SceneObject& button, const DRMessage& reply);
    void SetEmptyInputState();
    void SetViewHeight(size_t replyCount);
    void ShowEnd(bool bShow);
    void PlayEndAni();
    void PlayReturnGuideAni();
    void StopReturnGuide();
    void RemoveDelays();

    void ShowSpecialChat();
    void OnClickPlayChatShowVideo();
    void OpenMedia(const std::string& name, bool autoPlay);
    void StopChatMusic() const;

    void OnClickPlayer(int teamId);
    void LoadHistoryMsgs();
    void ShowHistory(const std::vector<int>& ids);
    void ShowSingleChatHistory();

    void OnClickSend(SceneObject& obj);
    void OnOptBtnHoverEnter() { PlayUISound(UISound::Hover); }
    void OnOptBtnHoverExit() {}
    void OnClickEnd();
    void OnClickReturn();
    void OnClickClose();
    void OnEndPointEnter(SceneObject& obj);
    void OnEndPointExit(SceneObject& obj);
    void OnClickPic(const std::string& name);
    void OnClickFullClose();
    void OnClickVideo(const std::string& name);
    void OnCloseFullVideo();

    // Set in the layout.
    Ref<SceneObject> chatLeftItem, chatRightItem, playerItem;
    float maxTextWidth = 560;

    Ref<VideoPlayer> mediaPlayer;
    Ref<SceneObject> UI, LeftChat, CenterChat, RightChat;
    Ref<SceneObject> Chat, ChatPlayer, SpecialChat;
    Ref<SceneObject> btn_return, btn_end;
    Ref<CanvasGroup> endCanvasGroup;
    Ref<UGUISpriteAnimation> spriteAni;
    Ref<Label> Name;
    Ref<ScrollView> ScrollRect;
    Ref<SceneObject> Input, Tips;
    std::vector<Ref<SceneObject>> optBtnList;
    Ref<SceneObject> FullPhoto, FullVideo;
    Ref<Image> FullPic, SpecialChatPic;
    Ref<SceneObject> btn_special_chat_play;
    // The option buttons of each panel that has been chosen, in child order.
    std::map<const SceneObject*, std::vector<Ref<SceneObject>>> panelButtons_;

    std::optional<ChatBubbles> bubbles_;
    std::optional<ChatPartnerList> partners_;
    Tween endTween_;

    const DRMessage* SpecialMsg = nullptr;
    const DRDrama* dramaCfg = nullptr;
    std::vector<int> dramaTeamIds;
    int selectTeamId = 0;
    bool bSingleChat = false;
    bool bFirstReturn = true;
    // The rows that followed by themselves since the player last chose, which a chain may not show twice.
    std::set<int> chainShown_;
};

}  // namespace reelpath
