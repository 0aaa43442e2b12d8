// The chat screen's special chat and its full-screen picture and video.

#include "core/AtlasTools.h"
#include "core/DataTableExtension.h"
#include "core/GameManager.h"
#include "core/sound/SoundExtension.h"
#include "engine/system/Log.h"
#include "engine/ui/Image.h"
#include "framework/LocalizationComponent.h"
#include "media/VideoUtility.h"
#include "play/chat/ChatForm.h"

namespace reelpath {
namespace {

constexpr int kChatOverPausedClip = 1;
constexpr int kDramaVideo = 1;
// How much larger than its picture a full-screen photo's frame is.
constexpr Vec2 kPhotoFrame{36, 66};

}  // namespace

// Needs dramaCfg to be set. The row it finds stays in SpecialMsg, where the play button's handler
// takes the video's name from.
void ChatForm::ShowSpecialChat() {
    Chat->Hide();
    ChatPlayer->Hide();
    SpecialChat->Show();
    FullVideo->Hide();
    SpecialMsg = SpecialRow(Table<DRMessage>().GetAllDataRows(), dramaCfg->Id);
    if (!SpecialMsg) {
        Log::Warning("Special chat drama {} has no message of its own", dramaCfg->Id);
        SpecialChatPic->Object().Hide();
        btn_special_chat_play->Hide();
        return;
    }
    const std::string name = SpecialPictureName(SpecialMsg->picture, GameManager::Localization().GetLanguage());
    // The name is empty for a language without a picture of its own; the sprite is then null and
    // the picture object hidden.
    SpritePtr sprite = name.empty() ? nullptr : AtlasTools::Instance().GetSprite(name);
    SpecialChatPic->Object().SetActive(sprite != nullptr);
    // The move empties `sprite`, so the null test has to come before it and the next line asks the
    // image instead.
    SpecialChatPic->SetSprite(std::move(sprite));
    if (SpecialChatPic->GetSprite()) SpecialChatPic->SetNativeSize();

    // Without a video there is nothing more to see, so the chat may end at once.
    const bool hasVideo = !SpecialMsg->mov.empty();
    btn_special_chat_play->SetActive(hasVideo);
    if (hasVideo) {
        // The End button waits until the player starts the video; OnClickPlayChatShowVideo then
        // brings it in.
        btn_end->Hide();
    } else {
        PlayEndAni();
    }
}

void ChatForm::OnClickPlayChatShowVideo() {
    PlayUISound(UISound::Click);
    if (!SpecialMsg) return;
    StopChatMusic();
    FullVideo->Show();
    // Watching the video a second time does not replay the button's entrance.
    if (!btn_end->IsActive()) PlayEndAni();
    OpenMedia(SpecialMsg->mov, true);
}

void ChatForm::OnClickPic(const std::string& name) {
    PlayUISound(UISound::Click);
    FullPhoto->Show();
    FullPic->SetSprite(AtlasTools::Instance().GetSprite(name));
    const bool found = FullPic->GetSprite() != nullptr;
    FullPic->Object().SetActive(found);
    SceneObject& frame = FullPhoto->Find("Frame");
    frame.SetActive(found);
    if (!found) return;
    // The native size must be set before the frame is measured from it: a 400 by 300 picture gets
    // a 436 by 366 frame.
    FullPic->SetNativeSize();
    frame.Rect().SetSize(FullPic->Object().Rect().Size() + kPhotoFrame);
}

void ChatForm::OnClickFullClose() {
    PlayUISound(UISound::Click);
    FullPhoto->Hide();
    mediaPlayer->Close();
}

void ChatForm::OnClickVideo(const std::string& name) {
    PlayUISound(UISound::Click);
    StopChatMusic();
    FullVideo->Show();
    OpenMedia(name, true);
}

void ChatForm::OnCloseFullVideo() {
    PlayUISound(UISound::Click);
    FullVideo->Hide();
    mediaPlayer->Close();
    // Makes the same test as StopChatMusic, so music is started again only in dramas where opening
    // a video stopped it.
    if (dramaCfg && dramaCfg->backgroundType == kChatOverPausedClip) SoundExtension::PlayMusic(Music::Chat);
}

void ChatForm::OpenMedia(const std::string& name, bool autoPlay) {
    // Hidden before each load, so that it does not stay up from an earlier video.
    FullVideo->Find("Failure").Hide();
    VideoUtility::LoadVideo(dramaCfg->storyId, kDramaVideo, *mediaPlayer, name, autoPlay);
}

// Does nothing before a drama is set or when its background is of another type.
void ChatForm::StopChatMusic() const {
    if (dramaCfg && dramaCfg->backgroundType == kChatOverPausedClip) SoundExtension::StopMusic();
}

}  // namespace reelpath
