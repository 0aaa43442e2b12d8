/*
 * Finds the row class and the file for a table name and hands both to the framework's loader, and
 * cuts a table text into lines.
 */
#include "core/DataTableExtension.h"

#include "core/AssetUtility.h"
#include "engine/system/Log.h"
#include "engine/system/Parse.h"

namespace reelpath::DataTableExtension {

void LoadDataTable(const std::string& dataTableName, UserData userData) {
    if (dataTableName.empty()) return Log::Warning("Data table name is invalid.");
    // For "Titbits" the class is "DRTitbits" and the file
    // "Assets/GameMain/Res/DataTables/Titbits.json".
    const std::string className = std::string(DataRowClassPrefixName) + dataTableName;
    const DataRowType* type = FindDataRowType(className);
    if (!type) return Log::Warning("Can not get data row type with class name '{0}'.", className);
    GameManager::DataTable().LoadDataTable(type, dataTableName, AssetUtility::GetDataTableAsset(dataTableName),
                                           std::move(userData));
}

std::vector<std::string_view> SplitDataTable(std::string_view dataTableText) {
    // A text that ends in a line break yields an empty last piece.
    return Split(dataTableText, RowSplit);
}

}  // namespace reelpath::DataTableExtension
