/*
 * Wraps one SQLite connection that all threads share. A Transaction holds the mutex from before
 * its BEGIN until after its COMMIT or ROLLBACK, so one runs at a time in this process. Its
 * statements pass through Database::Run, which prepares, binds, steps to the end and finalizes.
 * The constructor checks the file and makes the tables before any transaction can exist.
 */
#include "Database.h"

#include <fmt/core.h>
#include <sqlite3.h>

namespace reelpath {
namespace {

// For when a second server has the same data folder.
constexpr int kBusyTimeoutMs = 5000;

// An account has either a username and a password, or a platform's user id.
constexpr char kSchema[] = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    PRAGMA foreign_keys = ON;
    CREATE TABLE IF NOT EXISTS account (
        id INTEGER PRIMARY KEY,
        username TEXT UNIQUE,
        password_hash TEXT,
        platform_uid TEXT UNIQUE,
        created INTEGER NOT NULL DEFAULT (unixepoch()),
        updated INTEGER NOT NULL DEFAULT (unixepoch()));
    CREATE TABLE IF NOT EXISTS token (
        hash TEXT PRIMARY KEY,
        account INTEGER NOT NULL REFERENCES account);
    CREATE TABLE IF NOT EXISTS save (
        account INTEGER PRIMARY KEY REFERENCES account,
        content TEXT NOT NULL);
)";

int Bind(sqlite3_stmt* statement, int index, std::int64_t number) {
    return sqlite3_bind_int64(statement, index, number);
}

// SQLITE_STATIC means that SQLite does not copy the text. It has to outlive the statement, which
// it does, as Run finalizes before it returns and the caller's temporaries last through the call.
int Bind(sqlite3_stmt* statement, int index, std::string_view text) {
    // A null pointer would bind NULL.
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

Database::Row RowOf(sqlite3_stmt* statement) {
    Database::Row row(sqlite3_column_count(statement));
    for (int column = 0; std::string & text : row) {
        // The text is asked for before its length, because this call may convert the value: the
        // integer 42 becomes "42", of 2 bytes. NULL gives a null pointer and leaves the string
        // empty.
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        if (bytes) text.assign(bytes, sqlite3_column_bytes(statement, column));
        ++column;
    }
    return row;
}

}  // namespace

Database::Database(std::filesystem::path file) : file_(std::move(file)), connection_(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file_.c_str(), &connection);
    // A failed open can still give a handle. It is owned before the check, which reads its
    // message, and is then closed.
    connection_.reset(connection);
    Check(result);
    Check(sqlite3_busy_timeout(connection, kBusyTimeoutMs));
    // A sound file gives the single row "ok". Checked before the schema is run, so a damaged file
    // gets no new tables.
    if (Run("PRAGMA quick_check") != Row{"ok"}) Fail("the file is damaged");
    Check(sqlite3_exec(connection, kSchema, nullptr, nullptr, nullptr));
}

std::optional<Database::Row> Database::Run(const char* sql, std::initializer_list<Parameter> parameters) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
    // SQLite counts parameters from 1.
    for (int index = 1; const Parameter& parameter : parameters) {
        Check(std::visit([&](auto value) { return Bind(statement, index++, value); }, parameter));
    }

    std::optional<Row> first;
    int result = 0;
    // Goes on past the first row, so that the statement finishes and a late error is still seen.
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        if (!first) first = RowOf(statement);
    }
    Check(result);
    return first;
}

void Database::Check(int result) const {
    if (result != SQLITE_OK && result != SQLITE_DONE) Fail(sqlite3_errmsg(connection_.get()));
}

void Database::Fail(std::string_view reason) const {
    throw std::runtime_error(fmt::format("cannot use the database {}: {}", file_.string(), reason));
}

Database::Transaction::Transaction(Database& database) : database_(database), lock_(database.mutex_) {
    // IMMEDIATE takes the write lock at once, so a second server's transaction makes this wait
    // here and not halfway through. A thread that already has a Transaction must not open another:
    // the mutex is not recursive.
    Run("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() {
    sqlite3* connection = database_.connection_.get();
    // Autocommit is on again after a COMMIT, and then there is nothing to undo. The mutex is let
    // go after this, so the next transaction never meets a half-done one.
    if (!sqlite3_get_autocommit(connection)) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

std::optional<Database::Row> Database::Transaction::Run(const char* sql, std::initializer_list<Parameter> parameters) {
    return database_.Run(sql, parameters);
}

void Database::Transaction::Commit() {
    Run("COMMIT");
}

}  // namespace reelpath
