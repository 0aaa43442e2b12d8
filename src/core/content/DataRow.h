// What the row classes of the content tables have in common. A row is one JSON object on one line of its table's file.
// Each class lists its columns in `Columns`, for whoever reads or writes them.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace reelpath {

template <class Row>
struct DataRow {
    // Unknown keys are ignored, and absent columns keep their default. Throws when the text is no such row.
    void ParseDataRow(std::string_view dataRowText);

    int Id = 0;
};

// The columns "name1" to "nameN".
template <class T, int N>
struct Numbered {
    static constexpr int kCount = N;

    // A number outside 1 to N has the default value.
    const T& operator[](int number) const {
        static const T kNone{};
        return number >= 1 && number <= N ? values[number - 1] : kNone;
    }

    std::array<T, N> values{};
};

}  // namespace reelpath
