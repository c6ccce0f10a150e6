/// The accounts, kept in a file and a journal of the changes since it was written.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Ovanta::Server {

struct Account {
  std::string key;  ///< What a client logs in with. It is a secret, and is never logged.
  std::string name;
  int score = 0;
};

/// An account's client id is its place in the file, counted from 1. A change is taken at once, and
/// `Commit` stores all those since the last with one sync of the journal, so that many changes in a
/// frame cost one sync; nothing that tells of a change may leave before its commit. The journal is
/// folded into the file at start and every 10,000 changes, so that a change costs the size of
/// the change.
class Accounts {
 public:
  /// A file that holds no list of accounts is set aside, with a warning. So is a journal with lines
  /// that cannot be read, after its other lines have been applied.
  explicit Accounts(const std::filesystem::path& folder);

  /// 0 for a key that no account has.
  int Find(const std::string& key) const;
  int Create(const std::string& key);
  const Account& operator[](int id) const { return _accounts.at(id - 1); }
  int Count() const { return static_cast<int>(_accounts.size()); }

  void Rename(int id, const std::string& name);
  void Award(int id, int score);

  /// Changes since the last commit.
  int Uncommitted() const { return static_cast<int>(_undo.size()); }
  /// Stores the changes since the last commit. One that cannot be stored throws
  /// `std::system_error`, and undoes them all: accounts made since are gone again.
  void Commit();

 private:
  /// Takes the account of this id, which may be one past the last, until the next commit.
  void Store(int id, Account account);
  /// Writes the file and empties the journal.
  void Fold();

  std::filesystem::path _file;
  std::filesystem::path _journal;
  std::vector<Account> _accounts;
  std::unordered_map<std::string, int> _ids;  ///< By key.
  int _changes = 0;                           ///< In the journal.
  /// The journal's lines since the last commit, and what each changed account was before.
  std::string _uncommitted;
  std::vector<std::pair<int, std::optional<Account>>> _undo;
};

}  // namespace Ovanta::Server
