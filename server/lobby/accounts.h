/// The accounts, kept in one file that is written at every change.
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

/// An account's client id is its place in the file, counted from 1. A change that cannot be stored
/// throws `std::system_error` and leaves everything as it was.
class Accounts {
 public:
  /// A file that holds no list of accounts is set aside, with a warning.
  explicit Accounts(const std::filesystem::path& folder);

  /// 0 for a key that no account has.
  int Find(const std::string& key) const;
  int Create(const std::string& key);
  const Account& operator[](int id) const { return _accounts.at(id - 1); }
  int Count() const { return static_cast<int>(_accounts.size()); }

  void Rename(int id, const std::string& name);
  void Award(int id, int score);

 private:
  void Store(std::vector<Account> accounts);

  std::filesystem::path _file;
  std::vector<Account> _accounts;
};

}  // namespace Ovanta::Server
