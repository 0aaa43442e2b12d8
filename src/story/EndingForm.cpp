#include "story/EndingForm.h"

namespace reelpath {}  // namespace reelpath
