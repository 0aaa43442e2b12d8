#include "story/ChapterEndForm.h"

namespace reelpath {}  // namespace reelpath
