// Loading the content tables by name, and reading them.
#pragma once

#include "core/GameManager.h"
#include "core/content/Rows.h"
#include "framework/table/DataTableComponent.h"

namespace reelpath {

namespace DataTableExtension {

constexpr std::string_view DataRowClassPrefixName = "DR";
constexpr char RowSplit = '\n';

// The outcome comes as the framework's event. A name without a row class only logs a warning.
void LoadDataTable(const std::string& dataTableName, UserData userData = {});

// Empty pieces are kept.
std::vector<std::string_view> SplitDataTable(std::string_view dataTableText);

}  // namespace DataTableExtension

// A table that has not been loaded reads as empty. Rows live until the framework shuts down.
template <class Row>
const DataTable<Row>& Table() {
    static const DataTable<Row> kEmpty;
    const DataTable<Row>* table = GameManager::DataTable().GetDataTable<Row>();
    return table ? *table : kEmpty;
}

// Null when there is none.
template <class Row>
const Row* FindRow(int id) {
    return Table<Row>().GetDataRow(id);
}

}  // namespace reelpath
