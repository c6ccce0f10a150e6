/// A database file of the server's, and the statements run on it. Everything runs on the thread
/// that opened it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Ovanta::Server {

/// A database that cannot do what it was asked. A change that failed may have undone every change
/// since the transaction began.
class DatabaseError : public std::runtime_error {
 public:
  DatabaseError(int code, const std::string& message) : std::runtime_error(message), _code(code) {}
  int Code() const { return _code; }

 private:
  int _code;
};

/// A file that the library finds is no database of its own, or one whose pages are damaged.
class DamagedDatabase final : public DatabaseError {
  using DatabaseError::DatabaseError;
};

class Statement final {
 public:
  Statement(sqlite3* database, std::string_view sql);

  /// Parameters are counted from 1. Each call starts the statement afresh if it has run.
  Statement& Bind(int index, std::int64_t value);
  Statement& Bind(int index, std::string_view text);
  Statement& BindBlob(int index, std::string_view bytes);
  /// Runs the statement to its next row, and says whether there was one.
  bool Step();
  /// Runs it to its end.
  void Run() {
    while (Step()) {
    }
  }
  /// Lets go of the rows that were not read, and of the snapshot that they hold.
  void Finish();

  /// Of the current row, counted from 0.
  std::int64_t Integer(int column) const;
  std::string Text(int column) const;

 private:
  /// Before a new binding, once the statement has run.
  void Reset();

  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _statement;
  sqlite3* _database;
  bool _hasRun = false;
};

class Database final {
 public:
  /// Opens the file, or makes it when it is missing, readable by its owner alone. Throws
  /// `DamagedDatabase` for a file that is not a sound database.
  explicit Database(const std::filesystem::path& file);

  /// Runs statements that take no parameters and give no rows.
  void Execute(std::string_view sql);
  Statement Prepare(std::string_view sql) { return {_database.get(), sql}; }
  /// The first column of the statement's first row.
  std::int64_t Integer(std::string_view sql);

  bool IsInTransaction() const;
  /// The last row that an insert made.
  std::int64_t LastId() const;

  const std::filesystem::path& File() const { return _file; }

 private:
  std::filesystem::path _file;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
};

/// Throws the library's last error on this connection as a `DatabaseError`, or as a
/// `DamagedDatabase` when it is one of damage.
[[noreturn]] void FailWith(sqlite3* database, int code);

}  // namespace Ovanta::Server
