// The read-only rows of one row class, in file order and by id. It needs nothing of the running game.
//
// A row class has `Id`, `kClassName`, and `ParseDataRow(text)`, which throws when the text is no such row; the
// exception's message says why.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/table/RowText.h"

namespace reelpath {

class DataTableBase {
public:
    virtual ~DataTableBase() = default;
};

template <class Row>
class DataTable : public DataTableBase {
public:
    DataTable() = default;

    // Throws a RowError at the first row that cannot be read, or whose id is taken.
    explicit DataTable(RowTexts texts) {
        rows_.reserve(texts.size());
        byId_.reserve(texts.size());
        for (const RowText& text : texts) Add(text, texts);
    }
    DataTable(const DataTable&) = delete;

    // Each of these gives null when there is none.
    const Row* GetDataRow(int id) const {
        const auto found = byId_.find(id);
        return found == byId_.end() ? nullptr : found->second;
    }
    template <std::predicate<const Row&> Condition>
    const Row* GetDataRow(Condition condition) const {
        const auto found = std::ranges::find_if(rows_, condition);
        return found == rows_.end() ? nullptr : &*found;
    }
    const Row* MinIdDataRow() const { return minIdRow_; }
    const Row* MaxIdDataRow() const { return maxIdRow_; }

    std::span<const Row> GetAllDataRows() const { return rows_; }

    template <class Condition>
    std::vector<const Row*> GetDataRows(Condition condition) const {
        std::vector<const Row*> found;
        for (const Row& row : rows_) {
            if (condition(row)) found.push_back(&row);
        }
        return found;
    }

    // Rows that neither comes before the other stay in file order.
    template <class Condition, class Before>
    std::vector<const Row*> GetDataRows(Condition condition, Before before) const {
        std::vector<const Row*> found = GetDataRows(condition);
        std::ranges::stable_sort(found, [&](const Row* a, const Row* b) { return before(*a, *b); });
        return found;
    }

private:
    // `texts` are those of the rows before, by which a taken id is found.
    void Add(const RowText& text, RowTexts texts) {
        Row& row = rows_.emplace_back();
        try {
            row.ParseDataRow(text.text);
        } catch (const std::exception& cause) {
            throw RowError(text.line, fmt::format("Can not parse data table '{0}' at '{1}' with exception '{2}'.",
                                                  Row::kClassName, Excerpt(text.text), cause.what()));
        }
        if (const auto [taken, added] = byId_.emplace(row.Id, &row); !added) {
            throw RowError(text.line, fmt::format("Already exist '{0}' in data table '{1}'. Line {2} has it first.",
                                                  row.Id, Row::kClassName, texts[taken->second - rows_.data()].line));
        }
        if (!minIdRow_ || row.Id < minIdRow_->Id) minIdRow_ = &row;
        if (!maxIdRow_ || row.Id > maxIdRow_->Id) maxIdRow_ = &row;
    }

    std::vector<Row> rows_;
    std::unordered_map<int, const Row*> byId_;
    const Row* minIdRow_ = nullptr;
    const Row* maxIdRow_ = nullptr;
};

// A row class as a value, for code that knows it only by its name.
struct DataRowType {
    template <class Row>
    static constexpr DataRowType Of() {
        return {Row::kClassName, [](RowTexts texts) -> std::unique_ptr<DataTableBase> {
                    return std::make_unique<DataTable<Row>>(texts);
                }};
    }

    std::string_view className;
    std::unique_ptr<DataTableBase> (*createTable)(RowTexts);
};

}  // namespace reelpath
