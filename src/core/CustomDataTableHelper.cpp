/*
 * Passes table texts on to the code that does the work: splitting goes to SplitToRowTexts,
 * building a table to the DataTableComponent found in Start.
 */
#include "core/CustomDataTableHelper.h"

#include "core/content/Rows.h"
#include "engine/system/Log.h"
#include "framework/FindService.h"
#include "framework/ResourceComponent.h"

namespace reelpath {

void CustomDataTableHelper::Start() {
    m_DataTableComponent = TryFindService<DataTableComponent>(*this);
    if (!m_DataTableComponent) return Log::Fatal("Data table component is invalid.");
    // Only checked for presence; no reference is kept.
    if (!TryFindService<ResourceComponent>(*this)) Log::Fatal("Resource component is invalid.");
}

std::vector<RowText> CustomDataTableHelper::SplitToDataRows(std::string_view text) const {
    return SplitToRowTexts(text);
}

// The name is ignored. The result is false for a null type, otherwise true once CreateDataTable
// has returned.
bool CustomDataTableHelper::LoadDataTable(const DataRowType* type, const std::string&, std::string_view text) {
    if (!type) {
        Log::Warning("Data row type is invalid.");
        return false;
    }
    m_DataTableComponent->CreateDataTable(*type, text);
    return true;
}

}  // namespace reelpath
