/*
 * Registers the core's components under the names that layouts write, and binds some layout
 * attributes to public fields. The strings are a contract with the layout files: a C++ class or
 * field can be renamed freely, but a changed string no longer matches the layouts that use it.
 */
#include "core/CoreTypes.h"

#include "core/BaseConfigComponent.h"
#include "core/CameraComponent.h"
#include "core/CustomDataTableHelper.h"
#include "core/FailureScreen.h"
#include "core/GameManager.h"
#include "core/form/UGuiGroupHelper.h"
#include "core/text/GameErrorHandler.h"
#include "core/text/LocalizationId.h"
#include "core/toast/ToastManager.h"
#include "core/toolkit/ToolkitTypes.h"

namespace reelpath {

void AddCoreTypes(LayoutTypes& types) {
    types.Add<GameManager>("GameManager");
    // The attributes hold bare names, not paths: buildConfig "Foo" is later read from
    // "Assets/GameMain/Configs/Foo.txt".
    types.Add<BaseConfigComponent>("BaseConfigComponent")
        .Attribute("buildConfig", &BaseConfigComponent::m_BuildConfig)
        .Attribute("serverConfig", &BaseConfigComponent::m_ServerConfig)
        .Attribute("defaultConfig", &BaseConfigComponent::m_DefaultConfig);
    types.Add<CameraComponent>("CameraComponent");
    types.Add<CustomDataTableHelper>("CustomDataTableHelper");
    types.Add<FailureScreen>("FailureScreen");
    types.Add<GameErrorHandler>("GameErrorHandler");
    types.Add<UGuiGroupHelper>("UGuiGroupHelper");
    types.Add<ToastManager>("ToastManager")
        .Attribute("poolCount", &ToastManager::poolCount)
        .Attribute("toastFab", &ToastManager::toastFab);
    types.Add<FlyTip>("FlyTip").Attribute("backGround", &FlyTip::backGround).Attribute("toastStr", &FlyTip::toastStr);
    types.Add<LocalizationId>("LocalizationId").Attribute("word", &LocalizationId::id);
    // Repeats the attribute and type names registered just above, so the two lines have to change
    // together.
    types.Imply("word", "LocalizationId");
    AddToolkitTypes(types);
}

}  // namespace reelpath
