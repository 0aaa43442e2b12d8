/*
 * Ties the subtitle object to the clip in the shared player. The old line is cleared, a subtitle
 * file is looked for by the clip's name, and the answer, which comes in a later frame, shows or
 * hides the object and loads the file. The lift above the control bar works independently of that.
 */
#include "media/ClipSubtitles.h"

#include "engine/video/SubtitleDisplay.h"
#include "media/MediaPlayerComponent.h"
#include "media/SubtitlesMgr.h"
#include "media/VideoUtility.h"

namespace reelpath {
namespace {

// In layout units: how far the lines rise above the bar while it shows.
constexpr float kBarRoom = 120;

}  // namespace

void ClipSubtitles::SetSubtitlesInfo() {
    Clear();
    const Ref<VideoPlayer> player = GameManager::MediaPlayer().GetMediaPlayer();
    const std::string name = player ? VideoUtility::ClipName(player->Location()) : "";
    if (name.empty()) return;

    if (SubtitlesMgr* subtitles = SubtitlesMgr::Instance())
        subtitles->IsExitSubtitles(name, [self = Ref(*this), player, name](bool exists) {
            // By now this object or the player may be gone, or another clip may be open; an answer
            // for the old clip is dropped.
            if (!self || !player || VideoUtility::ClipName(player->Location()) != name) return;
            self->Object().SetActive(exists);
            if (!exists) return;
            self->Object().Require<SubtitleDisplay>().player = player;
            if (SubtitlesMgr* subtitles = SubtitlesMgr::Instance()) subtitles->SetSubtitles(name);
        });
}

void ClipSubtitles::KeepClearOfBar(bool barShown) {
    RectTransform& rect = Object().Rect();
    // Taken once, before the first move, so that repeated calls start from the layout's place and
    // lifts do not add up.
    if (!restingPosition_) restingPosition_ = rect.AnchoredPosition();
    rect.SetAnchoredPosition(*restingPosition_ + Vec2(0, barShown ? kBarRoom : 0));
}

void ClipSubtitles::Clear() {
    Object().Find<Label>("SubtitlesText").SetText("");
}

}  // namespace reelpath
