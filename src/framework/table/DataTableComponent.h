// Loads the content tables and keeps them, one to a row class, until the framework shuts down.
#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"
#include "framework/UserData.h"
#include "framework/table/DataTable.h"

namespace reelpath {

// The game's way from a file to a table: a component beside the DataTableComponent.
class DataTableHelperBase : public Component {
public:
    virtual std::vector<RowText> SplitToDataRows(std::string_view text) const = 0;
    // Calls CreateDataTable, or gives false.
    virtual bool LoadDataTable(const DataRowType* type, const std::string& name, std::string_view text) = 0;
};

class DataTableComponent : public Component {
public:
    DataTableComponent() = default;
    DataTableComponent(const DataTableComponent&) = delete;

    // Fires LoadDataTableSuccessEventArgs or LoadDataTableFailureEventArgs, whose message names the asset, and the line
    // of a bad row.
    void LoadDataTable(const DataRowType* type, const std::string& name, const std::string& asset, UserData userData);

    // Throws an Error (a RowError for a bad row), and then there is no table. So it does for a second one, since the
    // first's rows are in use.
    void CreateDataTable(const DataRowType& type, std::string_view text);

    // Null when it has not been loaded.
    template <class Row>
    const DataTable<Row>* GetDataTable() const {
        const auto found = tables_.find(Row::kClassName);
        return found == tables_.end() ? nullptr : static_cast<const DataTable<Row>*>(found->second.get());
    }

private:
    std::map<std::string_view, std::unique_ptr<DataTableBase>> tables_;
};

}  // namespace reelpath
