#include "story/ChapterForm.h"

namespace reelpath {}  // namespace reelpath
