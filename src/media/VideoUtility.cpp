/*
 * Opens a clip by name in a given player: from the media folder when the file is there, otherwise
 * from an https address that the server is asked for. While the request runs, the player holds a
 * ticket, and a reply counts only as long as the player still awaits that ticket. The other two
 * loaders lead to LoadVideo and accept a null player, for which they do nothing. ClipName goes the
 * other way, from an opened location back to the clip's name.
 */
#include "media/VideoUtility.h"

#include <algorithm>
#include <cctype>

#include "core/DataTableExtension.h"
#include "core/UrlHelper.h"
#include "media/MediaFiles.h"
#include "net/WebReqMgr.h"

namespace reelpath {

std::string DecryptVideo::GetVideoPath(std::string_view name) {
    return fmt::format("Video/{}.mp4", name);
}

namespace VideoUtility {
namespace {

v1::QueryResourceReq QueryFor(int storyId, int type, const std::string& name) {
    v1::QueryResourceReq query;
    query.set_resource_id(name);
    query.set_story_id(storyId);
    // A story without a row still gives a query, just without drama and chapter.
    if (const DRStory* story = FindRow<DRStory>(storyId)) {
        query.set_drama_id(story->relativeId);
        query.set_chapter_id(story->chapter);
    }
    // A number outside the enum leaves the field unset.
    if (v1::ResourceType_IsValid(type)) query.set_resource_type(static_cast<v1::ResourceType>(type));
    return query;
}

bool IsSecureAddress(std::string_view url) {
    constexpr std::string_view kScheme = "https://";
    return url.size() > kScheme.size() &&
           std::ranges::equal(url.substr(0, kScheme.size()), kScheme,
                              [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

void Open(VideoPlayer& player, const std::string& location, bool autoPlay, bool loop) {
    player.SetLooping(loop);
    player.Open(location, autoPlay);
}

}  // namespace

void LoadVideo(int storyId, int type, VideoPlayer& mediaPlayer, const std::string& name, bool autoPlay, bool loop) {
    const std::string file = DecryptVideo::GetVideoPath(name);
    // A built-in clip is opened from the media folder even if its file is missing; the server is
    // not asked for it.
    if (storyId == kBuiltIn || HasMediaFile(file)) return Open(mediaPlayer, file, autoPlay, loop);

    // The reply may come after the player is gone, so the callbacks hold a Ref and not the
    // reference. isWanted tests that first, then whether the ticket is still the awaited one.
    const Ref<VideoPlayer> player = mediaPlayer;
    const auto isWanted = [player, ticket = mediaPlayer.Await()] { return player && player->IsAwaiting(ticket); };
    const auto onReply = [=](int, const std::string& data) {
        if (!isWanted()) return;
        const std::string url = ReadJson<v1::QueryResourceResp>(data).url();
        if (IsSecureAddress(url)) return Open(*player, url, true, loop);
        if (url.empty()) {
            Log::Error("The server names no address for the video {}", name);
        } else {
            // Anything else would read a file of this machine or fetch the clip in the clear.
            Log::Error("The server names an address that is not https for the video {}: {}", name,
                       Log::Quoted(url.substr(0, url.find('?'))));
        }
        // Reached when the address was refused: no clip will come, so the player must stop waiting
        // for it.
        player->GiveUp();
    };
    if (WebReqMgr* client = WebReqMgr::Instance())
        client->GetVideoPath(QueryFor(storyId, type, name), onReply, {}, [=] {
            // The same test as for a reply, so that a request that fails late does not end the
            // wait for a newer one.
            if (isWanted()) player->GiveUp();
        });
}

void LoadStreamingAssetsVideo(int storyId, int type, VideoPlayer* mediaPlayer, const std::string& name, bool autoPlay,
                              bool loop) {
    if (mediaPlayer) LoadVideo(storyId, type, *mediaPlayer, name, autoPlay, loop);
}

void LoadPersistentDataFolderVideo(int storyId, int type, VideoPlayer* mediaPlayer, const std::string& name,
                                   bool autoPlay, bool loop) {
    LoadStreamingAssetsVideo(storyId, type, mediaPlayer, name, autoPlay, loop);
}

std::string ClipName(std::string_view location) {
    const bool isAddress = location.find("://") != location.npos;
    // stem() drops the folder and the extension, so "Video/a1.mp4" gives "a1", the name that
    // GetVideoPath started from.
    return Path(isAddress ? UrlHelper::GetFileNameWithoutExtension(location) : std::string(location)).stem().string();
}

}  // namespace VideoUtility
}  // namespace reelpath
