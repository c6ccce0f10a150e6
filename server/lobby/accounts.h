/// The accounts, kept in a database in the data folder, which one server holds at a time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "server/store/database.h"
#include "server/store/folder_lock.h"

namespace Ovanta::Server {

struct Account {
  std::string name;
  int score = 0;
  bool hasPlayed = false;  ///< Has ever taken a seat in a season.
};

/// An account is found by the key that its client logs in with, which is a secret: the database
/// holds its digest alone. Ids are the database's, and none is ever given out twice. A change is
/// taken at once, and `Commit` stores all those since the last in one transaction with one sync,
/// so that many changes in a frame cost one sync; nothing that tells of a change may leave before
/// its commit.
class Accounts {
 public:
  static constexpr int kDefaultMostAccounts = 1'000'000;
  /// How long an account that never did anything is kept once the accounts are at their most.
  static constexpr double kIdleSeconds = 24 * 60 * 60;

  /// Takes the folder, and the database in it; at the first start, with the accounts of the
  /// files that servers kept before it. Throws `FolderTaken` when another server holds the folder,
  /// and `DamagedDatabase` for a database that cannot be trusted, which is left as it is.
  explicit Accounts(const std::filesystem::path& folder, int mostAccounts = kDefaultMostAccounts);

  /// 0 for a key that no account has.
  int Find(const std::string& key) const;
  struct Made {
    int id = 0;
    /// The account that made room for it, which nobody may be logged in to any more; or 0.
    int recycled = 0;
  };
  /// Makes an account, at `now` in Unix seconds. At the most accounts it takes the place of the one
  /// that has been idle the longest, if one has been for `kIdleSeconds`, or makes none.
  std::optional<Made> Create(const std::string& key, double now);
  /// Throws `std::out_of_range` for an id that no account has.
  Account operator[](int id) const;
  bool Has(int id) const;
  int Count() const { return _count; }

  void Rename(int id, const std::string& name);
  void Award(int id, int score);
  /// No answer tells of these changes, so none waits for their commit: they go with the next.
  void SetPlayed(int id);
  void SetSeen(int id, double now);

  /// Changes since the last commit that answers wait for.
  int Uncommitted() const { return _uncommitted; }
  /// Stores the changes since the last commit. One that cannot be stored throws `DatabaseError`,
  /// and undoes them all: accounts made since are gone again. So does a change that could not be
  /// made, and every change after it until the commit.
  void Commit();

 private:
  /// Runs a change in the frame's transaction, which it begins if need be.
  template <class Change>
  void Make(Change change, bool isTold = true);
  void Undo();

  FolderLock _lock;
  mutable Database _database;
  const int _mostAccounts;
  mutable Statement _find;
  mutable Statement _read;
  Statement _insert;
  Statement _recycle;
  Statement _rename;
  Statement _award;
  Statement _played;
  Statement _seen;
  int _count = 0;
  int _highestGiven = 0;  ///< The highest id that this server gave out.
  int _uncommitted = 0;
  bool _isLost = false;  ///< A change since the last commit could not be made.
  bool _isFullWarned = false;
};

}  // namespace Ovanta::Server
