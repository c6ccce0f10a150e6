/// The accounts, kept in a file and a journal of the changes since it was written.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Ovanta::Server {

struct Account {
  std::string key;  ///< What a client logs in with. It is a secret, and is never logged.
  std::string name;
  int score = 0;
};

/// An account's client id is its place in the file, counted from 1. A change is synced to the
/// journal before it is taken; one that cannot be stored throws `std::system_error` and leaves
/// everything as it was. The journal is folded into the file at start and every few thousand
/// changes, so that a change costs the size of the change.
class Accounts {
 public:
  /// A file that holds no list of accounts is set aside, with a warning, and so is a journal that
  /// does not fit the file.
  explicit Accounts(const std::filesystem::path& folder);

  /// 0 for a key that no account has.
  int Find(const std::string& key) const;
  int Create(const std::string& key);
  const Account& operator[](int id) const { return _accounts.at(id - 1); }
  int Count() const { return static_cast<int>(_accounts.size()); }

  void Rename(int id, const std::string& name);
  void Award(int id, int score);

 private:
  /// Journals the account of this id, which may be one past the last, then takes it.
  void Store(int id, Account account);
  /// Writes the file and empties the journal.
  void Fold();

  std::filesystem::path _file;
  std::filesystem::path _journal;
  std::vector<Account> _accounts;
  int _changes = 0;  ///< In the journal.
};

}  // namespace Ovanta::Server
