/*
 * Wraps an SQLite connection and its prepared statements, turning failed calls into exceptions,
 * with damage told apart from other errors. Opening a `Database` also checks its pages, so a
 * damaged file is found before any other statement runs. A `Statement` goes through binding,
 * stepping and reading columns, and can then be bound and run again. It keeps a bare pointer to
 * the connection, so it must be destroyed before its `Database`, which cannot close while
 * statements remain.
 */
#include "server/store/database.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

namespace Ovanta::Server {
namespace {

// Extended codes keep the primary one in their low byte: 779, a corrupt index, is 3 * 256 + 11,
// and 11 is `SQLITE_CORRUPT`.
bool IsDamage(int code) {
  const int primary = code & 0xFF;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

void Check(sqlite3* database, int code) {
  if (code != SQLITE_OK) FailWith(database, code);
}

/// The library makes its own files, the write-ahead log among them, with the mode of the database,
/// so the database comes first, made here with the owner's rights alone.
void MakePrivately(const std::filesystem::path& file) {
  // Without `O_TRUNC` an existing database keeps its content, and its mode as well.
  const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  if (descriptor < 0) {
    throw std::system_error(errno, std::generic_category(), "Cannot make " + file.string());
  }
  close(descriptor);
}

}  // namespace

void FailWith(sqlite3* database, int code) {
  // Copied at once, as the library's next call on the connection may overwrite the text.
  const std::string message = sqlite3_errmsg(database);
  if (IsDamage(code)) throw DamagedDatabase(code, message);
  throw DatabaseError(code, message);
}

Statement::Statement(sqlite3* database, std::string_view sql)
    : _statement(nullptr, sqlite3_finalize), _database(database) {
  sqlite3_stmt* statement = nullptr;
  // The length is passed, so the text needs no terminator. Only the first statement in it is
  // compiled.
  Check(database, sqlite3_prepare_v3(database, sql.data(), static_cast<int>(sql.size()),
                                     SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
  _statement.reset(statement);
}

void Statement::Reset() {
  // Only the first binding after a run clears the old ones, so every parameter must then be bound
  // again or it is NULL. Stepping again without binding reuses the old values.
  if (!std::exchange(_hasRun, false)) return;
  sqlite3_reset(_statement.get());
  sqlite3_clear_bindings(_statement.get());
}

Statement& Statement::Bind(int index, std::int64_t value) {
  Reset();
  Check(_database, sqlite3_bind_int64(_statement.get(), index, value));
  return *this;
}

Statement& Statement::Bind(int index, std::string_view text) {
  Reset();
  // `SQLITE_TRANSIENT` has the library copy the text, so the caller's may go away before the run.
  Check(_database, sqlite3_bind_text(_statement.get(), index, text.data(),
                                     static_cast<int>(text.size()), SQLITE_TRANSIENT));
  return *this;
}

Statement& Statement::BindBlob(int index, std::string_view bytes) {
  Reset();
  Check(_database, sqlite3_bind_blob(_statement.get(), index, bytes.data(),
                                     static_cast<int>(bytes.size()), SQLITE_TRANSIENT));
  return *this;
}

// `_hasRun` stays set, so the next binding still clears the old ones.
void Statement::Finish() { sqlite3_reset(_statement.get()); }

bool Statement::Step() {
  _hasRun = true;
  const int code = sqlite3_step(_statement.get());
  if (code == SQLITE_ROW) return true;
  // The statement is left ready for the next run, and a lock that it held is let go.
  sqlite3_reset(_statement.get());
  if (code != SQLITE_DONE) FailWith(_database, code);
  return false;
}

std::int64_t Statement::Integer(int column) const {
  return sqlite3_column_int64(_statement.get(), column);
}

std::string Statement::Text(int column) const {
  // The text is fetched before its length, since fetching may convert the value and change its
  // size. NULL becomes an empty string.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement.get(), column));
  return {text != nullptr ? text : "",
          static_cast<std::size_t>(sqlite3_column_bytes(_statement.get(), column))};
}

Database::Database(const std::filesystem::path& file)
    : _file(file), _database(nullptr, sqlite3_close) {
  MakePrivately(file);
  sqlite3* database = nullptr;
  const int code = sqlite3_open_v2(file.c_str(), &database,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  // Even a failed open can leave a handle that must be closed, so it is owned before the code is
  // checked. It is null only when memory ran out.
  _database.reset(database);
  if (database == nullptr) throw DatabaseError(code, sqlite3_errstr(code));
  try {
    Check(database, code);
    sqlite3_extended_result_codes(database, 1);
    // A commit is on the disk before the answers that tell of it leave, and is never kept waiting
    // by a reader: the server is the only writer of its folder.
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
    // A sound file gives the single row "ok"; otherwise the first problem found is thrown, on one
    // line.
    Statement check(database, "PRAGMA quick_check");
    while (check.Step()) {
      if (std::string verdict = check.Text(0); verdict != "ok") {
        std::ranges::replace(verdict, '\n', ' ');
        throw DamagedDatabase(SQLITE_CORRUPT, verdict);
      }
    }
  } catch (const DamagedDatabase& error) {
    throw DamagedDatabase(error.Code(),
                          fmt::format("{} is damaged: {}", file.string(), error.what()));
  }
}

void Database::Execute(std::string_view sql) {
  // Copied for the terminating zero that `sqlite3_exec` needs.
  const std::string statements(sql);
  Check(_database.get(),
        sqlite3_exec(_database.get(), statements.c_str(), nullptr, nullptr, nullptr));
}

// NULL reads as 0; rows after the first are dropped.
std::int64_t Database::Integer(std::string_view sql) {
  Statement statement = Prepare(sql);
  if (!statement.Step()) throw DatabaseError(SQLITE_ERROR, fmt::format("No row for {}", sql));
  return statement.Integer(0);
}

// The library leaves autocommit mode at BEGIN and returns to it at COMMIT or ROLLBACK, including a
// rollback it makes itself after some errors.
bool Database::IsInTransaction() const { return sqlite3_get_autocommit(_database.get()) == 0; }

std::int64_t Database::LastId() const { return sqlite3_last_insert_rowid(_database.get()); }

}  // namespace Ovanta::Server
