/*
 * Registers the framework's components under the names that a layout uses for them, and ties some
 * of their fields to layout attributes. The strings are what layouts refer to, so a changed string
 * must be changed in the layouts too.
 */
#include "framework/FrameworkTypes.h"

#include "framework/BaseComponent.h"
#include "framework/ConfigComponent.h"
#include "framework/LocalizationComponent.h"
#include "framework/ProcedureComponent.h"
#include "framework/SettingComponent.h"
#include "framework/sound/SoundComponent.h"
#include "framework/table/DataTableComponent.h"
#include "framework/ui/UIComponent.h"

namespace reelpath {

void AddFrameworkTypes(LayoutTypes& types) {
    types.Add<BaseComponent>("BaseComponent").Attribute("editorResourceMode", &BaseComponent::EditorResourceMode);
    types.Add<ConfigComponent>("ConfigComponent");
    types.Add<DataTableComponent>("DataTableComponent");
    types.Add<EventComponent>("EventComponent");
    types.Add<LocalizationComponent>("LocalizationComponent");
    types.Add<ProcedureComponent>("ProcedureComponent");
    types.Add<ResourceComponent>("ResourceComponent");
    types.Add<SettingComponent>("SettingComponent");
    types.Add<SoundComponent>("SoundComponent");
    // The attribute is called "group" but fills the field `name`, here and for UIGroup; "channels"
    // fills channelCount.
    types.Add<SoundGroup>("SoundGroup")
        .Attribute("group", &SoundGroup::name)
        .Attribute("channels", &SoundGroup::channelCount);
    types.Add<UIComponent>("UIComponent");
    types.Add<UIGroup>("UIGroup").Attribute("group", &UIGroup::name).Attribute("depth", &UIGroup::depth);
}

}  // namespace reelpath
