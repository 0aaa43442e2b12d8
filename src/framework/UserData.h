// The one value that travels with a request, such as the opening of a form.
#pragma once

#include <any>
#include <vector>

namespace reelpath {

using UserData = std::any;
// The object array that some forms are opened with.
using UserDataArray = std::vector<UserData>;

// Null unless the data is a T.
template <class T>
const T* As(const UserData& data) {
    return std::any_cast<T>(&data);
}

}  // namespace reelpath
