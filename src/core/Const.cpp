/*
 * Makes a settings key personal by formatting the current user's id into it.
 */
#include "core/Const.h"

#include "core/GameManager.h"
#include "core/text/FormatText.h"

namespace reelpath::Const {

std::string PerUser(Key format) {
    return FormatText(format, GameManager::UserId());
}

}  // namespace reelpath::Const
