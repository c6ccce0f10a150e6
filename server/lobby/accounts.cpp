#include "server/lobby/accounts.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <fmt/core.h>

#include "game/core/numbers/record_json.h"
#include "server/storage.h"

namespace Ovanta::Server {

BOOST_DESCRIBE_STRUCT(Account, (), (key, name, score))

Accounts::Accounts(const std::filesystem::path& folder) : _file(folder / "accounts.json") {
  std::filesystem::create_directories(folder);
  std::vector<Account> accounts;
  try {
    if (const auto text = ReadIfPresent(_file)) Config::RecordJson::ReadText(*text, accounts);
  } catch (const std::invalid_argument&) {
    // The reader's message may quote a key.
    const std::string aside = _file.string() + ".damaged";
    std::filesystem::rename(_file, aside);
    fmt::print(stderr, "The accounts could not be read, and were moved to {}\n", aside);
    accounts.clear();
  }
  // A folder that cannot be written to is better found now than at the first login.
  Store(std::move(accounts));
}

int Accounts::Find(const std::string& key) const {
  const auto found = std::ranges::find(_accounts, key, &Account::key);
  return found == _accounts.end() ? 0 : static_cast<int>(found - _accounts.begin()) + 1;
}

int Accounts::Create(const std::string& key) {
  auto accounts = _accounts;
  accounts.push_back({.key = key});
  Store(std::move(accounts));
  return Count();
}

void Accounts::Rename(int id, const std::string& name) {
  auto accounts = _accounts;
  accounts.at(id - 1).name = name;
  Store(std::move(accounts));
}

void Accounts::Award(int id, int score) {
  auto accounts = _accounts;
  int& total = accounts.at(id - 1).score;
  total = static_cast<int>(
      std::min<std::int64_t>(std::int64_t{total} + score, std::numeric_limits<int>::max()));
  Store(std::move(accounts));
}

void Accounts::Store(std::vector<Account> accounts) {
  ReplacePrivately(_file, Config::RecordJson::Write(accounts).dump(2) + "\n");
  _accounts = std::move(accounts);
}

}  // namespace Ovanta::Server
