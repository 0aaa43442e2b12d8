// Lets layouts put a dissolve on an image. Apart from UIDissolve.h, since the effects of a camera's picture have a
// base of the same name.
#pragma once

namespace reelpath {

class LayoutTypes;

void AddUIDissolveType(LayoutTypes& types);

}  // namespace reelpath
