// Derives from the content tables which story of a chapter can follow which.
#pragma once

#include "net/Graph.h"

namespace reelpath {

// Every edge starts at one of the chapter's stories, but may end in another chapter. A missing row gives no edge.
Graph BuildChapterGraph(int chapterId);

}  // namespace reelpath
