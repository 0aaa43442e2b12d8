// Tells the framework how this game's table files become tables.
#pragma once

#include "framework/table/DataTableComponent.h"

namespace reelpath {

class CustomDataTableHelper : public DataTableHelperBase {
public:
    std::vector<RowText> SplitToDataRows(std::string_view text) const override;
    bool LoadDataTable(const DataRowType* type, const std::string& name, std::string_view text) override;

private:
    void Start() override;

    Ref<DataTableComponent> m_DataTableComponent;
};

}  // namespace reelpath
