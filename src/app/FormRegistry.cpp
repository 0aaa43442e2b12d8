#include "app/FormRegistry.h"

#include "core/dialog/DialogForm.h"
#include "core/dialog/SteamDialogForm.h"
#include "core/dialog/TokenInvalidForm.h"
#include "play/PlayForm.h"

namespace reelpath {

void AddFormTypes(LayoutTypes& types) {
    types.Add<DialogForm>("DialogForm");
    types.Add<PlayForm>("PlayForm");
    types.Add<SteamDialogForm>("SteamDialogForm");
    types.Add<TokenInvalidForm>("TokenInvalidForm");
}

}  // namespace reelpath
