#include "play/ScreenHold.h"

#include <algorithm>
#include <utility>

#include "core/form/UIExtension.h"
#include "core/sound/SoundExtension.h"
#include "engine/ui/Canvas.h"
#include "media/MediaPlayerComponent.h"

namespace reelpath {
namespace {

// The pop-ups that come over the play screen without the player asking. The portrait preview comes over it only from a
// level-up.
constexpr UIFormId kPopups[] = {UIFormId::AchievementReachForm, UIFormId::FavorLevelUpForm, UIFormId::PhotoPreviewForm};

// One that is still loading counts, so that a pop-up that follows another leaves no frame between them.
bool IsOpen(UIFormId form) {
    return UIExtension::HasUIForm(form) || UIExtension::IsLoadingUIForm(form);
}

}  // namespace

ScreenHold::ScreenHold(Component& screen, std::function<void()> onCover)
    : screen_(screen), onCover_(std::move(onCover)) {}

bool ScreenHold::Follow() {
    const bool covered = std::ranges::any_of(kPopups, IsOpen);
    if (covered && IsOpen(UIFormId::PhotoPreviewForm)) previewCovered_ = true;
    Canvas* canvas = screen_.Object().Get<Canvas>();
    if (covered != std::exchange(covered_, covered)) {
        covered ? HoldClip() : LetGoOfClip();
        Apply();
        if (covered && onCover_) onCover_();
        if (!covered && canvas) canvas->SetReceivesInput(true);
    }
    // Again each frame, as the framework gives a form that it resumes its input back.
    if (covered && canvas) canvas->SetReceivesInput(false);
    return covered;
}

void ScreenHold::SetPaused(bool paused) {
    paused_ = paused;
    Apply();
}

void ScreenHold::OnClipStarted() {
    if (covered_) HoldClip();
}

bool ScreenHold::TakePreviewClose() {
    return std::exchange(previewCovered_, false);
}

void ScreenHold::Release() {
    paused_ = covered_ = clipHeld_ = previewCovered_ = false;
    Apply();
}

void ScreenHold::HoldClip() {
    MediaPlayerComponent& player = GameManager::MediaPlayer();
    if (!player.IsPlaying()) return;
    player.Pause();
    clipHeld_ = true;
}

void ScreenHold::LetGoOfClip() {
    MediaPlayerComponent& player = GameManager::MediaPlayer();
    if (!std::exchange(clipHeld_, false) || !player.IsPaused()) return;
    player.Play();
    if (SoundExtension::IsManSoundOpen()) player.Voice().SetAudioClip();
}

void ScreenHold::Apply() {
    screen_.Object().SetHeld(paused_ || covered_);
}

}  // namespace reelpath
