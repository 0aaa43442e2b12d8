/*
 * Registers the media components under the names that layouts use, and lets a layout set the voice
 * track's player.
 */
#include "media/MediaTypes.h"

#include "media/ClipSubtitles.h"
#include "media/MediaPlayerComponent.h"

namespace reelpath {

void AddMediaTypes(LayoutTypes& types) {
    types.Add<MediaPlayerComponent>("MediaPlayerComponent");
    types.Add<VoiceTrack>("VoiceTrack").Attribute("player", &VoiceTrack::player);
    types.Add<ClipSubtitles>("ClipSubtitles");
}

}  // namespace reelpath
