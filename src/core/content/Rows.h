// Every row class, and the way from a table's file to its rows. None of it needs a window.
#pragma once

#include "core/content/AssetRows.h"
#include "core/content/CollectionRows.h"
#include "core/content/StoryRows.h"
#include "framework/table/DataTable.h"

namespace reelpath {

// By a name such as "DRStory"; null when there is none.
const DataRowType* FindDataRowType(std::string_view className);

// The lines of a table's file that are not empty, after a byte order mark of UTF-8. One of white space alone is a
// row, and a bad one.
std::vector<RowText> SplitToRowTexts(std::string_view fileText);

}  // namespace reelpath
