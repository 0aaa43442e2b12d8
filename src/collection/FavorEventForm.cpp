#include "collection/FavorEventForm.h"

namespace reelpath {}  // namespace reelpath
