// Makes the screen adapters, the image effects and the toolkit's components known to layouts, each by its class name.
#pragma once

namespace reelpath {

class LayoutTypes;

void AddToolkitTypes(LayoutTypes& types);

}  // namespace reelpath
