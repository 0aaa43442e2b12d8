#include "play/chat/ChatForm.h"

#include <algorithm>
#include <charconv>

#include "core/AtlasTools.h"
#include "core/Const.h"
#include "core/DataTableExtension.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "core/Timer.h"
#include "core/sound/SoundExtension.h"
#include "core/text/LocalizationExtension.h"
#include "core/text/LocalizationId.h"
#include "core/toolkit/UGUISpriteAnimation.h"
#include "engine/system/Log.h"
#include "engine/ui/AutoLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/video/VideoDisplay.h"
#include "framework/LocalizationComponent.h"
#include "framework/SettingComponent.h"
#include "framework/event/EventComponent.h"
#include "media/VideoUtility.h"
#include "net/Lookup.h"
#include "net/PlayerDataModel.h"

namespace reelpath {
namespace {

// The partner whose conversation never offers a way back to the list.
constexpr int kNoReturnPartner = 7;
constexpr int kChatOverPausedClip = 1;
constexpr float kViewWidth = 750;
constexpr float kGuideFps = 25;
constexpr Color kEndHovered{1, 0.941f, 0.737f, 1};
constexpr Color kEndResting{1, 1, 1, 0.8f};

std::span<const DRMessage> Messages() {
    return Table<DRMessage>().GetAllDataRows();
}

void SetWord(Label& label, int word) {
    label.Object().GetOrAdd<LocalizationId>().SetLocalizationId(word);
    label.SetText(LocalizationExtension::LoadLanguage(word));
}

void PlayRowSound(const DRMessage& row) {
    SoundExtension::PlayUISound(row.owner == SenderEnum::Self ? UISound::MessageOut : UISound::MessageIn);
}

// The End button's own label, or the label inside it.
Label& EndLabel(SceneObject& obj) {
    Label* label = obj.Get<Label>();
    return label ? *label : obj.Find<Label>("Label");
}

bool IsConversationTask(TaskEnum task) {
    return task == TaskEnum::SingleChat || task == TaskEnum::MultiChat;
}

}  // namespace

void ChatForm::Describe(LayoutTypeBuilder<ChatForm>& type) {
    type.Attribute("leftBubble", &ChatForm::chatLeftItem)
        .Attribute("rightBubble", &ChatForm::chatRightItem)
        .Attribute("partnerItem", &ChatForm::playerItem)
        .Attribute("maxTextWidth", &ChatForm::maxTextWidth)
        .Handler("OnClickSend", &ChatForm::OnClickSend)
        .Handler("OnOptBtnHoverEnter", &ChatForm::OnOptBtnHoverEnter)
        .Handler("OnOptBtnHoverExit", &ChatForm::OnOptBtnHoverExit)
        .Handler("OnClickClose", &ChatForm::OnClickClose)
        .Handler("OnEndPointEnter", &ChatForm::OnEndPointEnter)
        .Handler("OnEndPointExit", &ChatForm::OnEndPointExit);
}

void ChatForm::OnInit(const UserData& userData) {
    UGuiForm::OnInit(userData);
    mediaPlayer = Object().Require<VideoPlayer>();
    UI = Find("UI");
    LeftChat = Find("UI/LeftChat");
    CenterChat = Find("UI/CenterChat");
    RightChat = Find("UI/RightChat");
    btn_end = Find("UI/BtnEnd");
    btn_end->Require<Button>().onClick.Add([this] { OnClickEnd(); });
    endCanvasGroup = btn_end->GetOrAdd<CanvasGroup>();

    FullPhoto = Find("UI/FullPhoto");
    FullPic = Find<Image>("UI/FullPhoto/Pic");
    FullPhoto->Require<Button>().onClick.Add([this] { OnClickFullClose(); });
    FullPhoto->Hide();
    FullVideo = Find("UI/FullVideo");
    for (VideoDisplay* display : FullVideo->GetAllInTree<VideoDisplay>()) display->SetPlayer(mediaPlayer);
    FullVideo->Find<Button>("BtnClose").onClick.Add([this] { OnCloseFullVideo(); });
    mediaPlayer->onEvent.Add([failure = Ref<SceneObject>(FullVideo->Find("Failure"))](VideoEvent event) {
        failure->SetActive(event == VideoEvent::Failed);
    });

    bubbles_.emplace(
        *chatLeftItem, *chatRightItem, maxTextWidth, [this](const std::string& name) { OnClickPic(name); },
        [this](const std::string& name) { OnClickVideo(name); });
    partners_.emplace(*playerItem, [this](int teamId) { OnClickPlayer(teamId); });
}

void ChatForm::OnOpen(const UserData& userData) {
    UGuiForm::OnOpen(userData);
    Clear();
    // What the last chat left on show.
    dramaCfg = nullptr;
    for (const Ref<SceneObject>& view : {LeftChat, CenterChat, RightChat, btn_end, FullPhoto, FullVideo}) view->Hide();
    const auto* args = As<UserDataArray>(userData);
    const auto* drama = args && !args->empty() ? As<const DRDrama*>(args->front()) : nullptr;
    if (!drama || !*drama) {
        Log::Warning("The chat was opened without its drama");
        return;
    }
    if ((*drama)->backgroundType == kChatOverPausedClip) SoundExtension::PlayMusic(Music::Chat);
    PlayerDataModel::Instance().ClearSendMsgIds();

    dramaCfg = *drama;
    dramaTeamIds = dramaCfg->SpecialId;
    bSingleChat = dramaTeamIds.size() < 2;
    SetChatShow(dramaCfg->position);
    if (!IsConversationTask(dramaCfg->task)) return ShowSpecialChat();

    SetChatState(bSingleChat);
    if (!bSingleChat) return partners_->OpenMultiChat(*dramaCfg);
    if (dramaTeamIds.empty()) Log::Warning("Chat drama {} names no partner", dramaCfg->Id);
    selectTeamId = dramaTeamIds.empty() ? 0 : dramaTeamIds.front();
    LoadHistoryMsgs();
    StartConversation(true);
}

void ChatForm::OnClose(const UserData& userData) {
    UGuiForm::OnClose(userData);
    if (dramaCfg && dramaCfg->backgroundType == kChatOverPausedClip) SoundExtension::StopMusic();
    mediaPlayer->Close();
    Clear();
    RemoveDelays();
    endTween_.Kill();
    StopReturnGuide();
}

void ChatForm::Clear() {
    bubbles_->Reset();
    partners_->Clear();
    bSingleChat = false;
    bFirstReturn = true;
    selectTeamId = 0;
    chainShown_.clear();
}

void ChatForm::RemoveDelays() {
    GameMain::Timer* timer = GameMain::Timer::Instance();
    if (!timer) return;
    for (const ShowEnum kind : {ShowEnum::Text, ShowEnum::Picture, ShowEnum::Video})
        timer->UnRegister(DelayKey(kind), false);
}

void ChatForm::SetChatShow(int pos) {
    const std::string_view shown = ChatPanelName(pos);
    if (pos < 0 || pos > static_cast<int>(PosEnum::Right))
        Log::Warning("Chat drama {} has no panel {}", dramaCfg->Id, pos);
    for (const Ref<SceneObject>& panel : {LeftChat, CenterChat, RightChat}) {
        panel->SetActive(panel->Path().ends_with(shown));
    }
    SceneObject& panel = Find(shown);
    Chat = panel.Find("Chat");
    ChatPlayer = panel.Find("ChatPlayer");
    SpecialChat = panel.Find("SpecialChat");

    const Placement place = EndButtonPlacement(pos);
    RectTransform& end = btn_end->Rect();
    end.SetAnchors(place.anchor);
    end.SetPivot(place.pivot);
    end.SetAnchoredPosition(place.position);
    AutoLayout::Rebuild(*btn_end);

    Name = Chat->Find<Label>("Name");
    ScrollRect = Chat->Find<ScrollView>("Scroll View");
    Input = Chat->Find("Input");
    Tips = Chat->Find("Tips");
    Tips->Hide();
    btn_return = Chat->Find("btn_return");
    spriteAni = Chat->Find<UGUISpriteAnimation>("Guide");
    partners_->SetContent(ChatPlayer->Find("Scroll View/Viewport/Content"));
    SpecialChatPic = SpecialChat->Find<Image>("Pic");
    btn_special_chat_play = SpecialChat->Find("BtnPlay");
    BindPanel(panel);

    bubbles_->SetView(*ScrollRect);
    btn_return->Hide();
    btn_end->Hide();
    optBtnList = panelButtons_.at(&panel);
    for (const Ref<SceneObject>& button : optBtnList) button->Hide();
}

void ChatForm::BindPanel(SceneObject& panel) {
    const auto [buttons, isNew] = panelButtons_.try_emplace(&panel);
    if (!isNew) return;
    panel.Find<Button>("Chat/btn_return").onClick.Add([this] { OnClickReturn(); });
    panel.Find<Button>("SpecialChat/BtnPlay").onClick.Add([this] { OnClickPlayChatShowVideo(); });
    // Found once: a shown button is named after its message, so the names cannot find them again.
    for (SceneObject* child : Input->Children()) {
        if (child->Name().find("Btn_Opt") != std::string::npos) buttons->second.emplace_back(*child);
    }
}

void ChatForm::SetChatState(bool showConversation) {
    Chat->SetActive(showConversation);
    ChatPlayer->SetActive(!showConversation);
    SpecialChat->Hide();
    FullPhoto->Hide();
    FullVideo->Hide();
}

void ChatForm::OpenMultiChat() {
    StartConversation(false);
}

void ChatForm::StartConversation(bool emptiesOptions) {
    const std::vector<const DRMessage*> rows = Conversation(Messages(), dramaCfg->Id, selectTeamId);
    if (const DRMessage* header = HeaderRow(Messages(), selectTeamId, dramaCfg->Id)) SetWord(*Name, header->name);
    chainShown_.clear();
    if (rows.empty()) {
        Log::Warning("Chat drama {} has no messages for partner {}", dramaCfg->Id, selectTeamId);
        SetEmptyInputState();
        SetReturnBtnShow(true);
        return ShowEnd(true);
    }
    const DRMessage& first = *rows.front();
    PlayRowSound(first);
    ShowLive(first);
    chainShown_.insert(first.Id);
    // The multi-partner list leaves the options hidden already.
    if (first.time > 0 && emptiesOptions) SetEmptyInputState();
    Continue(first, true);
}

void ChatForm::ShowLive(const DRMessage& row) {
    bubbles_->AddBubble(row);
    PlayerDataModel::Instance().SaveSendMsgIds(selectTeamId, row);
}

void ChatForm::Continue(const DRMessage& current, bool isFirst) {
    const ChatStep step = StepAfter(Messages(), current, isFirst, chainShown_);
    if (step.delay <= 0) return TakeStep(current, step, false);
    SetEmptyInputState();
    const DRMessage& keyRow = step.row ? *step.row : current;
    GameMain::Timer* timers = GameMain::Timer::Instance();
    if (!timers) return;
    timers
        ->Register(std::string(DelayKey(keyRow.contentType)), step.delay,
                   [this, &current, step] { TakeStep(current, step, true); })
        ->AddTo(Object());
}

void ChatForm::TakeStep(const DRMessage& current, const ChatStep& step, bool afterPause) {
    switch (step.kind) {
        case ChatStep::Kind::Follow:
            // A row that comes at once with the one before it is heard with that one.
            if (afterPause) PlayRowSound(*step.row);
            ShowLive(*step.row);
            chainShown_.insert(step.row->Id);
            return Continue(*step.row, false);
        case ChatStep::Kind::Broken:
            Log::Warning("Chat message {} leads to no message that can be shown next", current.Id);
            SetEmptyInputState();
            SetReturnBtnShow(true);
            return ShowEnd(true);
        default: return SetChatOptInfo(current);
    }
}

void ChatForm::SetChatOptInfo(const DRMessage& msg) {
    std::vector<const DRMessage*> replies;
    for (const int id : ReplyIds(msg)) {
        if (const DRMessage* reply = FindMessage(Messages(), id)) {
            replies.push_back(reply);
        } else {
            Log::Warning("Chat message {} offers the reply {}, which is no message", msg.Id, id);
        }
    }
    const size_t offered = std::min(replies.size(), optBtnList.size());
    for (size_t index = 0; index < optBtnList.size(); ++index) {
        SceneObject& button = *optBtnList[index];
        button.SetActive(index < offered);
        if (index < offered) ShowReply(button, *replies[index]);
    }
    AutoLayout::Rebuild(*Input);
    Tips->Hide();
    SetViewHeight(offered);
    // A row whose replies all name no message ends the talk, so that the player is not left waiting.
    const bool bShow = IsEndRow(msg) || offered == 0;
    SetReturnBtnShow(bShow);
    ShowEnd(bShow);
}

void ChatForm::ShowReply(SceneObject& button, const DRMessage& reply) {
    button.SetName(std::to_string(reply.Id));
    // The pointer may have left it while it was hidden.
    button.Find("Normal").Show();
    button.Find("Select").Hide();
    // A kind that the chat does not know is shown as text.
    const int kind = static_cast<int>(reply.contentType);
    const int shown = kind >= 1 && kind <= 3 ? kind - 1 : 0;
    const char* parts[] = {"Msg", "Pic", "Video"};
    for (int part = 0; part < 3; ++part) button.Find(parts[part]).SetActive(part == shown);
    switch (reply.contentType) {
        case ShowEnum::Video: return SetWord(button.Find<Label>("Video/VideoMsg"), 118);
        case ShowEnum::Picture: return SetWord(button.Find<Label>("Pic/PicMsg"), 117);
        default: return SetWord(button.Find<Label>("Msg"), reply.txt);
    }
}

void ChatForm::ShowEnd(bool bShow) {
    if (bSingleChat) return bShow ? PlayEndAni() : btn_end->Hide();
    if (!bShow) return;
    partners_->ClearRedDot(selectTeamId);
    const auto& shown = PlayerDataModel::Instance().curTeamSendMsgIds;
    const std::set<int> partners(dramaTeamIds.begin(), dramaTeamIds.end());
    const bool allTalked = std::ranges::all_of(
        partners, [&](int id) { return shown.contains(id) || Conversation(Messages(), dramaCfg->Id, id).empty(); });
    allTalked ? PlayEndAni() : btn_end->Hide();
}

void ChatForm::SetEmptyInputState() {
    for (const Ref<SceneObject>& button : optBtnList) button->Hide();
    AutoLayout::Rebuild(*Input);
    Tips->Hide();
    SetViewHeight(0);
}

void ChatForm::SetViewHeight(size_t replyCount) {
    ScrollRect->Object().Rect().SetSize({kViewWidth, ChatViewHeight(replyCount)});
    bubbles_->ScrollToBottom();
}

void ChatForm::SetReturnBtnShow(bool bShow) {
    btn_return->SetActive(bShow && !(Chat->IsActive() && selectTeamId == kNoReturnPartner));
    if (bSingleChat || !bShow) return;
    const bool guided = GameManager::Setting().GetBool(Const::PerUser(Const::SettingKey::ChatGuide));
    if (!guided && btn_return->IsActive()) return PlayReturnGuideAni();
    StopReturnGuide();
}

void ChatForm::PlayReturnGuideAni() {
    UGUISpriteAnimation& guide = *spriteAni;
    guide.Object().Show();
    if (guide.SpriteFrames.empty()) guide.SetSpriteFrames("Clue/guide");
    guide.FPS = kGuideFps;
    guide.Loop = true;
    guide.Stop();
    guide.Play();
}

void ChatForm::StopReturnGuide() {
    if (!spriteAni) return;
    spriteAni->Stop();
    spriteAni->Object().Hide();
}

void ChatForm::PlayEndAni() {
    btn_end->Show();
    endTween_.Kill();
    endCanvasGroup->SetAlpha(0);
    endTween_ = TweenAlpha(*endCanvasGroup, 1, 1);
}

void ChatForm::OnClickSend(SceneObject& obj) {
    PlayUISound(UISound::Click);
    int id = 0;
    std::from_chars(obj.Name().data(), obj.Name().data() + obj.Name().size(), id);
    const DRMessage* reply = FindMessage(Messages(), id);
    if (!reply) return;
    chainShown_ = {reply->Id};
    PlayRowSound(*reply);
    ShowLive(*reply);
    Continue(*reply, false);
}

void ChatForm::OnClickEnd() {
    PlayUISound(UISound::Click);
    const bool isSpecial = !dramaCfg || !IsConversationTask(dramaCfg->task);
    GameManager::Event().Fire<ChatEventArgs>(*this, PlayerDataModel::Instance().curTeamSendMsgIds, isSpecial);
    Close();
}

void ChatForm::OnClickReturn() {
    PlayUISound(UISound::Click);
    SetChatState(false);
    if (bSingleChat) return ShowSingleChatHistory();
    partners_->ReSortMultiChat(*dramaCfg);
    const std::string guideKey = Const::PerUser(Const::SettingKey::ChatGuide);
    if (GameManager::Setting().GetBool(guideKey)) return;
    StopReturnGuide();
    GameManager::Setting().SetBool(guideKey, true);
    GameManager::Setting().Save();
}

void ChatForm::OnClickClose() {
    PlayUISound(UISound::Click);
    Close();
    GameManager::Event().Fire<ChatCloseEventArgs>(*this);
}

void ChatForm::OnEndPointEnter(SceneObject& obj) {
    PlayUISound(UISound::Hover);
    EndLabel(obj).SetColor(kEndHovered);
}

void ChatForm::OnEndPointExit(SceneObject& obj) {
    EndLabel(obj).SetColor(kEndResting);
}

}  // namespace reelpath
