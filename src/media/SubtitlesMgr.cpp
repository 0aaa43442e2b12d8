/*
 * Looks for a clip's subtitle file in the media folder and loads it into the shared player. Both
 * steps get the path from the same helper, so the file that was found is the one that is loaded.
 */
#include "media/SubtitlesMgr.h"

#include "core/AssetUtility.h"
#include "media/MediaFiles.h"
#include "media/MediaPlayerComponent.h"

namespace reelpath {
namespace {

Routine Probe(std::string file, std::function<void(bool)> cb) {
    // The wait comes first, so that the callback never runs inside the caller's own call.
    co_await NextFrame();
    const bool exists = HasMediaFile(file);
    if (!exists) Log::Info("字幕文件不存在或无法访问: {}", MediaFilePath(file));
    cb(exists);
}

}  // namespace

void SubtitlesMgr::IsExitSubtitles(const std::string& assetName, std::function<void(bool)> cb) {
    StartRoutine(Probe(AssetUtility::GetSubtitlesAsset(assetName), std::move(cb)));
}

void SubtitlesMgr::SetSubtitles(const std::string& subtitles) {
    VideoPlayer* player = GameManager::MediaPlayer().GetMediaPlayer();
    if (player) player->LoadSubtitles(AssetUtility::GetSubtitlesAsset(subtitles));
}

}  // namespace reelpath
