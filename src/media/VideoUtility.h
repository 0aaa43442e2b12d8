// Turns a video's name into something that a player can open: a file of the read-only assets folder, or else the
// address that the server names, which must be https.
//
// Only a player's latest request opens anything, and VideoPlayer::Close cancels it. While the server is asked, the last
// video plays on but reports no events. A query that fails, or names any other address, comes as the player's
// VideoEvent::Failed.
#pragma once

#include <string>
#include <string_view>

#include "engine/video/VideoPlayer.h"

namespace reelpath {

namespace DecryptVideo {

// Relative to the read-only assets folder.
std::string GetVideoPath(std::string_view name);

}  // namespace DecryptVideo

namespace VideoUtility {

// The story id of a video that the server is never asked for.
constexpr int kBuiltIn = -1;

// `type` is a v1::ResourceType. A streamed video plays at once, whatever `autoPlay` says.
// Looping belongs to the request: `loop` replaces whatever SetLooping was told before the video opens.
void LoadVideo(int storyId, int type, VideoPlayer& mediaPlayer, const std::string& name, bool autoPlay,
               bool loop = false);

// Both are LoadVideo, or nothing without a player.
void LoadStreamingAssetsVideo(int storyId, int type, VideoPlayer* mediaPlayer, const std::string& name, bool autoPlay,
                              bool loop = false);
void LoadPersistentDataFolderVideo(int storyId, int type, VideoPlayer* mediaPlayer, const std::string& name,
                                   bool autoPlay, bool loop = false);

// The name of a clip's voice track and subtitles: the file name of its path or address, without extension, query and
// fragment.
std::string ClipName(std::string_view location);

}  // namespace VideoUtility
}  // namespace reelpath
