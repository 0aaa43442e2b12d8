/*
 * Turns a loaded text into a table and reports the outcome as an event. LoadDataTable gives the
 * text to the helper beside this component, which is to call CreateDataTable, where the text is
 * split into rows and the table is built and stored.
 */
#include "framework/table/DataTableComponent.h"

#include "framework/FindService.h"
#include "framework/ResourceComponent.h"
#include "framework/event/EventComponent.h"
#include "framework/event/FrameworkEvents.h"

namespace reelpath {

void DataTableComponent::LoadDataTable(const DataRowType* type, const std::string& name, const std::string& asset,
                                       UserData userData) {
    const Ref events = TryFindService<EventComponent>(*this);
    const auto create = [=, this](const std::string& text) {
        try {
            if (!Object().Require<DataTableHelperBase>().LoadDataTable(type, name, text)) {
                throw Error("it is not a table");
            }
        } catch (const RowError& row) {
            throw Error("{}, line {}: {}", asset, row.line, row.reason);
        } catch (const std::exception& cause) {
            throw Error("{}: {}", asset, cause.what());
        }
        events->Fire<LoadDataTableSuccessEventArgs>(*this, name, userData);
    };
    Ref(TryFindService<ResourceComponent>(*this))->LoadText(asset, create, [=, this](const std::string& cause) {
        events->Fire<LoadDataTableFailureEventArgs>(*this, name, userData, cause);
    });
}

void DataTableComponent::CreateDataTable(const DataRowType& type, std::string_view text) {
    // The key is the row class, not the name given to LoadDataTable, so a second file for the same
    // class is refused under any name.
    if (tables_.contains(type.className)) throw Error("the table of {} is loaded already", type.className);
    // The table is complete before it is stored, so a bad row leaves tables_ as it was. The key is
    // only a view: the class name's characters must outlive the map.
    tables_.emplace(type.className, type.createTable(Object().Require<DataTableHelperBase>().SplitToDataRows(text)));
}

}  // namespace reelpath
