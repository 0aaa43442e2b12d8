// The file name at the end of an address.
#pragma once

#include <string>
#include <string_view>

namespace reelpath::UrlHelper {

// Unescaped, without query and fragment and, in spite of the name, with its extension. Empty when there is none.
std::string GetFileNameWithoutExtension(std::string_view url);

}  // namespace reelpath::UrlHelper
