#include "server/lobby/accounts.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>
#include <openssl/evp.h>

#include "server/lobby/old_accounts.h"
#include "server/log.h"

namespace Ovanta::Server {
namespace {

namespace fs = std::filesystem;

constexpr int kSchemaVersion = 1;

/// The key is a random device id, so a plain digest keeps it as well as a slow one would.
std::string Digest(const std::string& key) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  if (EVP_Digest(key.data(), key.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1) {
    throw std::runtime_error("Cannot take the digest of a key");
  }
  return {reinterpret_cast<const char*>(digest.data()), size};
}

/// An account that never did anything has no name, no score and no season; the index keeps those
/// in the order they were last seen, so that the longest idle is found at once among a million.
constexpr std::string_view kSchema = R"sql(
  CREATE TABLE accounts (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    key BLOB NOT NULL UNIQUE,
    name TEXT NOT NULL DEFAULT '',
    score INTEGER NOT NULL DEFAULT 0,
    has_played INTEGER NOT NULL DEFAULT 0,
    last_seen INTEGER NOT NULL DEFAULT 0
  );
  CREATE INDEX idle_accounts ON accounts (last_seen, id)
    WHERE name = '' AND score = 0 AND has_played = 0;
)sql";

/// Fills the database with the accounts that the old files hold, in the transaction that the
/// caller holds, and keeps every id that they used. An account whose key the database knows is
/// left as it is stored; one whose id another account holds gets a new id. The old files cannot
/// tell whether an account ever played, so none of theirs is taken for idle.
void Import(Database& database, const OldAccounts& accounts, bool isLate) {
  // The ids of damaged records and lines stay used too.
  database.Prepare("UPDATE sqlite_sequence SET seq = max(seq, ?1) WHERE name = 'accounts'")
      .Bind(1, std::ssize(accounts))
      .Run();
  database
      .Prepare(
          "INSERT INTO sqlite_sequence (name, seq) SELECT 'accounts', ?1 WHERE NOT EXISTS "
          "(SELECT 1 FROM sqlite_sequence WHERE name = 'accounts')")
      .Bind(1, std::ssize(accounts))
      .Run();
  Statement atItsId = database.Prepare(
      "INSERT INTO accounts (id, key, name, score, has_played) SELECT ?1, ?2, ?3, ?4, 1 WHERE NOT "
      "EXISTS (SELECT 1 FROM accounts WHERE id = ?1 OR key = ?2) RETURNING id");
  Statement known = database.Prepare("SELECT 1 FROM accounts WHERE key = ?");
  Statement atANewId =
      database.Prepare("INSERT INTO accounts (key, name, score, has_played) VALUES (?, ?, ?, 1)");
  int imported = 0;
  int moved = 0;
  int kept = 0;
  for (std::size_t index = 0; index < accounts.size(); ++index) {
    const OldAccount& account = accounts[index];
    if (account.key.empty()) continue;
    const std::string digest = Digest(account.key);
    const bool isAtItsId = atItsId.Bind(1, static_cast<std::int64_t>(index + 1))
                               .BindBlob(2, digest)
                               .Bind(3, account.name)
                               .Bind(4, account.score)
                               .Step();
    atItsId.Finish();
    if (isAtItsId) {
      ++imported;
    } else if (known.BindBlob(1, digest).Step()) {
      ++kept;
    } else {
      atANewId.BindBlob(1, digest).Bind(2, account.name).Bind(3, account.score).Run();
      ++imported;
      ++moved;
    }
    known.Finish();
  }
  std::string message =
      fmt::format("Imported {} account{} {}into the database", imported, imported == 1 ? "" : "s",
                  isLate ? "from old files that were written beside it after it was made " : "");
  if (moved > 0) message += fmt::format(", {} under new ids that no other account held", moved);
  if (kept > 0) {
    message += fmt::format("; {} that it already held are left as stored", kept);
  }
  Log::Warn(message);
}

Database Open(const fs::path& folder) {
  Database database(folder / "accounts.db");
  const auto version = database.Integer("PRAGMA user_version");
  if (version > kSchemaVersion) {
    throw DatabaseError(0, fmt::format("{} was made by a newer server", database.File().string()));
  }
  // Old files are read at the first start, and at a later one if an old server, still running on
  // the folder, wrote them after it: their accounts would be lost otherwise.
  const auto old = ReadOldAccounts(folder);
  database.Execute("BEGIN IMMEDIATE");
  if (version == 0) database.Execute(kSchema);
  if (old) Import(database, *old, version != 0);
  if (version == 0) database.Execute(fmt::format("PRAGMA user_version = {}", kSchemaVersion));
  database.Execute("COMMIT");
  // They hold keys in the clear, and are never read again.
  SetOldAccountsAside(folder);
  return database;
}

}  // namespace

Accounts::Accounts(const fs::path& folder, int mostAccounts)
    : _lock(folder),
      _database(Open(folder)),
      _mostAccounts(mostAccounts),
      _find(_database.Prepare("SELECT id FROM accounts WHERE key = ?")),
      _read(_database.Prepare("SELECT name, score, has_played FROM accounts WHERE id = ?")),
      // Past every id given out, also those of accounts whose commit failed, which the database
      // forgot with them: a client may still hold one.
      _insert(_database.Prepare(
          "INSERT INTO accounts (id, key, last_seen) VALUES (max(?1, 1 + coalesce((SELECT seq FROM "
          "sqlite_sequence WHERE name = 'accounts'), 0)), ?2, ?3)")),
      _recycle(_database.Prepare(
          "DELETE FROM accounts WHERE id = (SELECT id FROM accounts WHERE name = '' AND score = 0 "
          "AND has_played = 0 AND last_seen <= ? ORDER BY last_seen, id LIMIT 1) RETURNING id")),
      _rename(_database.Prepare("UPDATE accounts SET name = ? WHERE id = ?")),
      _award(_database.Prepare("UPDATE accounts SET score = min(score + ?, ?) WHERE id = ?")),
      _played(_database.Prepare("UPDATE accounts SET has_played = 1 WHERE id = ?")),
      _seen(_database.Prepare("UPDATE accounts SET last_seen = ? WHERE id = ?")),
      _count(static_cast<int>(_database.Integer("SELECT count(*) FROM accounts"))) {}

int Accounts::Find(const std::string& key) const {
  _find.BindBlob(1, Digest(key));
  const int id = _find.Step() ? static_cast<int>(_find.Integer(0)) : 0;
  _find.Finish();
  return id;
}

std::optional<Accounts::Made> Accounts::Create(const std::string& key, double now) {
  Made made;
  const auto seconds = static_cast<std::int64_t>(now);
  if (_count >= _mostAccounts) {
    if (!_isFullWarned) {
      _isFullWarned = Log::Warn(fmt::format(
          "The server holds its most accounts, {}: a new one takes the place of the account that "
          "has done nothing for the longest, after a day",
          _mostAccounts));
    }
    Make([&] {
      _recycle.Bind(1, seconds - static_cast<std::int64_t>(kIdleSeconds));
      made.recycled = _recycle.Step() ? static_cast<int>(_recycle.Integer(0)) : 0;
      _recycle.Run();
    });
    if (made.recycled == 0) return std::nullopt;
    --_count;
  }
  Make([&] {
    _insert.Bind(1, _highestGiven + 1).BindBlob(2, Digest(key)).Bind(3, seconds).Run();
    made.id = static_cast<int>(_database.LastId());
    _highestGiven = std::max(_highestGiven, made.id);
  });
  ++_count;
  return made;
}

Account Accounts::operator[](int id) const {
  _read.Bind(1, id);
  if (!_read.Step()) throw std::out_of_range(fmt::format("No account {}", id));
  Account account{_read.Text(0), static_cast<int>(_read.Integer(1)), _read.Integer(2) != 0};
  _read.Finish();
  return account;
}

bool Accounts::Has(int id) const {
  _read.Bind(1, id);
  const bool has = _read.Step();
  _read.Finish();
  return has;
}

void Accounts::Rename(int id, const std::string& name) {
  Make([&] { _rename.Bind(1, name).Bind(2, id).Run(); });
}

void Accounts::Award(int id, int score) {
  Make([&] { _award.Bind(1, score).Bind(2, std::numeric_limits<int>::max()).Bind(3, id).Run(); });
}

void Accounts::SetPlayed(int id) {
  Make([&] { _played.Bind(1, id).Run(); }, false);
}

void Accounts::SetSeen(int id, double now) {
  Make([&] { _seen.Bind(1, static_cast<std::int64_t>(now)).Bind(2, id).Run(); }, false);
}

template <class Change>
void Accounts::Make(Change change, bool isTold) {
  if (_isLost) throw DatabaseError(0, "An earlier change to the accounts was lost");
  try {
    if (!_database.IsInTransaction()) _database.Execute("BEGIN IMMEDIATE");
    change();
  } catch (const DatabaseError&) {
    Undo();
    _isLost = true;
    throw;
  }
  _uncommitted += isTold ? 1 : 0;
}

void Accounts::Commit() {
  const bool wasLost = std::exchange(_isLost, false);
  _uncommitted = 0;
  if (wasLost) throw DatabaseError(0, "A change to the accounts could not be made");
  if (!_database.IsInTransaction()) return;
  try {
    _database.Execute("COMMIT");
  } catch (const DatabaseError&) {
    Undo();
    throw;
  }
}

void Accounts::Undo() {
  try {
    if (_database.IsInTransaction()) _database.Execute("ROLLBACK");
  } catch (const DatabaseError& error) {
    Log::Warn(fmt::format("The changes to the accounts could not be undone: {}", error.what()));
  }
  _count = static_cast<int>(_database.Integer("SELECT count(*) FROM accounts"));
}

}  // namespace Ovanta::Server
