// The SQLite file of the accounts and their saves. Every failure throws a std::runtime_error that names the file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace reelpath {

class Database {
public:
    using Parameter = std::variant<std::int64_t, std::string_view>;
    // Each column as text; NULL is the empty one.
    using Row = std::vector<std::string>;

    // Has the database to itself while it lives, and undoes what was not committed.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        Transaction(const Transaction&) = delete;
        ~Transaction();

        // Runs one statement and gives its first row.
        std::optional<Row> Run(const char* sql, std::initializer_list<Parameter> parameters = {});
        // The changes are on the disk when this returns.
        void Commit();

    private:
        Database& database_;
        std::scoped_lock<std::mutex> lock_;
    };

    // Makes the file and its tables when they are missing.
    explicit Database(std::filesystem::path file);

private:
    std::optional<Row> Run(const char* sql, std::initializer_list<Parameter> parameters = {});
    void Check(int result) const;
    [[noreturn]] void Fail(std::string_view reason) const;

    std::filesystem::path file_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
    std::mutex mutex_;
};

}  // namespace reelpath
