#include "core/CustomDataTableHelper.h"

#include "core/content/Rows.h"
#include "engine/system/Log.h"
#include "framework/FindService.h"
#include "framework/ResourceComponent.h"

namespace reelpath {

void CustomDataTableHelper::Start() {
    m_DataTableComponent = TryFindService<DataTableComponent>(*this);
    if (!m_DataTableComponent) return Log::Fatal("Data table component is invalid.");
    if (!TryFindService<ResourceComponent>(*this)) Log::Fatal("Resource component is invalid.");
}

std::vector<std::string_view> CustomDataTableHelper::SplitToDataRows(std::string_view text) const {
    return SplitToRowTexts(text);
}

bool CustomDataTableHelper::LoadDataTable(const DataRowType* type, const std::string& name, std::string_view text) {
    if (text.find('\0') != text.npos) {
        Log::Warning("Data table asset '{0}' is invalid.", name);
        return false;
    }
    if (!type) {
        Log::Warning("Data row type is invalid.");
        return false;
    }
    m_DataTableComponent->CreateDataTable(*type, text);
    return true;
}

}  // namespace reelpath
