// Sprites by the names that the content tables give them.
#pragma once

#include "core/Singleton.h"
#include "engine/render/Sprite.h"

namespace reelpath {

class AtlasTools : public Singleton<AtlasTools> {
public:
    // "name", or "sheet/name"; further parts are ignored. Null when there is none, or it is damaged.
    SpritePtr GetSprite(std::string_view element_name) const;
};

}  // namespace reelpath
