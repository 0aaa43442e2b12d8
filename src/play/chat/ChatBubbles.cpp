#include "play/chat/ChatBubbles.h"

#include "core/AtlasTools.h"
#include "core/GameManager.h"
#include "core/form/UGuiForm.h"
#include "core/text/LocalizationExtension.h"
#include "engine/ui/AutoLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/LocalizationComponent.h"

namespace reelpath {
namespace {

constexpr Vec2 kPictureSize{240, 321};
constexpr Vec2 kVideoSize{480, 270};

void ShowSprite(SceneObject& bubble, std::string_view path, const std::string& name) {
    if (SceneObject* image = bubble.TryFind(path))
        image->Require<Image>().SetSprite(AtlasTools::Instance().GetSprite(name));
}

}  // namespace

ChatBubbles::ChatBubbles(SceneObject& leftTemplate, SceneObject& rightTemplate, float maxTextWidth, Action onPicture,
                         Action onVideo)
    : leftTemplate_(leftTemplate),
      rightTemplate_(rightTemplate),
      maxTextWidth_(maxTextWidth),
      onPicture_(std::move(onPicture)),
      onVideo_(std::move(onVideo)) {
    leftTemplate.Hide();
    rightTemplate.Hide();
}

void ChatBubbles::SetView(ScrollView& view) {
    view_ = view;
    content_ = view.Content();
    for (SceneObject* bubble : content_->Children()) bubble->Destroy();
    chatLeftItems.clear();
    chatRightItems.clear();
    chatIdx = chatLeftIdx = chatRightIdx = 0;
}

void ChatBubbles::Reset() {
    for (auto* pool : {&chatLeftItems, &chatRightItems}) {
        for (const auto& [count, bubble] : *pool) {
            if (bubble) bubble->Hide();
        }
    }
    chatIdx = chatLeftIdx = chatRightIdx = 0;
}

SceneObject& ChatBubbles::NextBubble(const DRMessage& row, bool isMine) {
    ++chatIdx;
    int& count = isMine ? chatRightIdx : chatLeftIdx;
    auto& pool = isMine ? chatRightItems : chatLeftItems;
    Ref<SceneObject>& bubble = pool[++count];
    SceneObject& blank = isMine ? *rightTemplate_ : *leftTemplate_;
    if (!bubble) bubble = blank.CopyUnder(*content_);
    bubble->Show();
    bubble->SetSiblingIndex(chatLeftIdx + chatRightIdx - 1);
    bubble->SetName(std::to_string(row.Id));
    // A row without an avatar shows its side's blank one, not the face that this pooled bubble showed last.
    if (SceneObject* avatar = bubble->TryFind("Avatar")) {
        SpritePtr face =
            row.avatar.empty() ? blank.Find<Image>("Avatar").GetSprite() : AtlasTools::Instance().GetSprite(row.avatar);
        avatar->Require<Image>().SetSprite(std::move(face));
    }
    return *bubble;
}

void ChatBubbles::ShowOnly(SceneObject& bubble, std::string_view part) {
    for (const char* each : {"Text", "Pic", "Video"}) bubble.Find(each).SetActive(each == part);
}

SceneObject& ChatBubbles::AddTextBubble(const DRMessage& row, const std::string& text, bool isMine) {
    SceneObject& bubble = NextBubble(row, isMine);
    ShowOnly(bubble, "Text");
    SceneObject& box = bubble.Find("Text");
    Label& msg = box.Find<Label>("Msg");
    // The label is stretched inside its box, so the box's size less the label's is the padding.
    const Vec2 padding = box.Rect().Size() - msg.Rect().Size();
    if (const FontAsset* font = UGuiForm::GetTMPFontAsset(GameManager::Localization().GetLanguage())) {
        msg.SetFont(font);
    }
    msg.SetText(text);
    const float width = std::min(msg.PreferredWidth(), maxTextWidth_);
    box.Rect().SetWidth(width + padding.x);
    AutoLayout::Rebuild(box);
    box.Rect().SetHeight(msg.PreferredHeight() + padding.y);
    bubble.Rect().SetHeight(std::max(box.Rect().Height(), bubble.Find("Avatar").Rect().Height()));
    ScrollToBottom();
    return bubble;
}

SceneObject& ChatBubbles::AddPicBubble(const DRMessage& row, bool isMine) {
    SceneObject& bubble = NextBubble(row, isMine);
    ShowOnly(bubble, "Pic");
    SceneObject& pic = bubble.Find("Pic");
    ShowSprite(pic, "Image", row.picture);
    pic.Rect().SetSize(kPictureSize);
    bubble.Rect().SetHeight(kPictureSize.y);
    pic.Require<Button>().onClick.Set([this, name = row.picture] { onPicture_(name); });
    ScrollToBottom();
    return bubble;
}

SceneObject& ChatBubbles::AddVideoBubble(const DRMessage& row, bool isMine) {
    SceneObject& bubble = NextBubble(row, isMine);
    ShowOnly(bubble, "Video");
    SceneObject& video = bubble.Find("Video");
    video.Rect().SetSize(kVideoSize);
    bubble.Rect().SetHeight(kVideoSize.y);
    video.Find<Button>("BtnPlay").onClick.Set([this, name = row.mov] { onVideo_(name); });
    ScrollToBottom();
    return bubble;
}

SceneObject& ChatBubbles::AddBubble(const DRMessage& row) {
    const bool isMine = row.owner == SenderEnum::Self;
    switch (row.contentType) {
        case ShowEnum::Picture: return AddPicBubble(row, isMine);
        case ShowEnum::Video: return AddVideoBubble(row, isMine);
        default: return AddTextBubble(row, LocalizationExtension::LoadLanguage(row.txt), isMine);
    }
}

void ChatBubbles::ScrollToBottom() {
    if (!content_) return;
    AutoLayout::Rebuild(*content_);
    view_->SetVerticalPosition(0);
}

}  // namespace reelpath
