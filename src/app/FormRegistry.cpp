#include "app/FormRegistry.h"

#include "core/dialog/DialogForm.h"
#include "core/dialog/SteamDialogForm.h"
#include "core/dialog/TokenInvalidForm.h"
#include "frontend/LaunchForm.h"
#include "frontend/LoadingUIForm.h"
#include "frontend/login/LoginForm.h"
#include "frontend/menu/MenuForm.h"
#include "play/PlayForm.h"
#include "play/chat/ChatForm.h"

namespace reelpath {

void AddFormTypes(LayoutTypes& types) {
    types.Add<ChatForm>("ChatForm");
    types.Add<DialogForm>("DialogForm");
    types.Add<LaunchForm>("LaunchForm");
    types.Add<LoadingUIForm>("LoadingUIForm");
    types.Add<LoginForm>("LoginForm");
    types.Add<MenuForm>("MenuForm");
    types.Add<PlayForm>("PlayForm");
    types.Add<SteamDialogForm>("SteamDialogForm");
    types.Add<TokenInvalidForm>("TokenInvalidForm");
}

}  // namespace reelpath
