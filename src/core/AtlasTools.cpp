#include "core/AtlasTools.h"

#include "engine/system/Log.h"
#include "engine/system/Resources.h"

namespace reelpath {

SpritePtr AtlasTools::GetSprite(std::string_view element_name) const {
    // A sheet is a folder, so its sprite is loaded by its path.
    const size_t afterSheet = element_name.find('/') + 1;
    SpritePtr sprite;
    Log::Guarded(
        [&] { sprite = Resources::Get().LoadSprite(element_name.substr(0, element_name.find('/', afterSheet))); });
    return sprite;
}

}  // namespace reelpath
