#include "server/lobby/accounts.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <ranges>
#include <sstream>

#include <fmt/core.h>

#include "game/core/numbers/record_json.h"
#include "server/log.h"
#include "server/storage.h"

namespace Ovanta::Server {

BOOST_DESCRIBE_STRUCT(Account, (), (key, name, score))

namespace {

namespace Json = Config::RecordJson;

/// A journal of this many changes is some 1.5 MB.
constexpr int kChangesPerFold = 10'000;

/// A line of the journal: the whole account after a change, so that replaying it twice is harmless.
struct Change {
  int id = 0;
  Account account;
};

BOOST_DESCRIBE_STRUCT(Change, (), (id, account))

/// A line that a crash cut short was never answered, and is left out. Any other fault throws.
void Replay(std::string_view journal, std::vector<Account>& accounts) {
  std::istringstream lines{std::string(journal)};
  for (std::string line; std::getline(lines, line);) {
    if (lines.eof()) break;
    Change change;
    Json::ReadText(line, change);
    if (change.id < 1 || change.id > std::ssize(accounts) + 1) {
      throw std::invalid_argument(fmt::format("account {} does not follow", change.id));
    }
    if (change.id > std::ssize(accounts)) accounts.emplace_back();
    accounts[change.id - 1] = std::move(change.account);
  }
}

/// Moves a damaged file aside, where it can be mended by hand, and says where.
void SetDamagedAside(const std::filesystem::path& file) {
  const auto aside = SetAside(file, "damaged");
  Log::Warn(fmt::format("{} could not be read, and was moved to {}", file.filename().string(),
                        aside.string()));
}

}  // namespace

Accounts::Accounts(const std::filesystem::path& folder)
    : _file(folder / "accounts.json"), _journal(folder / "accounts.journal") {
  std::filesystem::create_directories(folder);
  RemoveStaged(_file);
  // The readers' messages may quote a key, so they are not passed on.
  try {
    if (const auto text = ReadIfPresent(_file)) Json::ReadText(*text, _accounts);
  } catch (const std::invalid_argument&) {
    SetDamagedAside(_file);
    _accounts.clear();
  }
  if (const auto journal = ReadIfPresent(_journal)) {
    auto accounts = _accounts;
    try {
      Replay(*journal, accounts);
      _accounts = std::move(accounts);
    } catch (const std::invalid_argument&) {
      SetDamagedAside(_journal);
    }
  }
  for (int id = 1; id <= Count(); ++id) _ids.emplace((*this)[id].key, id);
  // A folder that cannot be written to is better found now than at the first login.
  Fold();
}

int Accounts::Find(const std::string& key) const {
  const auto found = _ids.find(key);
  return found != _ids.end() ? found->second : 0;
}

int Accounts::Create(const std::string& key) {
  Store(Count() + 1, {.key = key});
  return Count();
}

void Accounts::Rename(int id, const std::string& name) {
  Account account = (*this)[id];
  account.name = name;
  Store(id, std::move(account));
}

void Accounts::Award(int id, int score) {
  Account account = (*this)[id];
  account.score = static_cast<int>(
      std::min<std::int64_t>(std::int64_t{account.score} + score, std::numeric_limits<int>::max()));
  Store(id, std::move(account));
}

void Accounts::Store(int id, Account account) {
  _uncommitted += Json::Write(Change{id, account}).dump() + "\n";
  if (id > Count()) {
    _undo.emplace_back(id, std::nullopt);
    _ids.emplace(account.key, id);
    _accounts.push_back(std::move(account));
  } else {
    _undo.emplace_back(id, std::exchange(_accounts.at(id - 1), std::move(account)));
  }
}

void Accounts::Commit() {
  if (_undo.empty()) return;
  try {
    AppendPrivately(_journal, _uncommitted);
  } catch (const std::system_error&) {
    for (auto& [id, before] : std::views::reverse(_undo)) {
      if (before) {
        _accounts.at(id - 1) = std::move(*before);
      } else {
        _ids.erase(_accounts.back().key);
        _accounts.pop_back();
      }
    }
    _uncommitted.clear();
    _undo.clear();
    throw;
  }
  _changes += Uncommitted();
  _uncommitted.clear();
  _undo.clear();
  if (_changes < kChangesPerFold) return;
  try {
    Fold();
  } catch (const std::system_error& error) {
    // The changes are safe in the journal, which is folded at the next chance.
    Log::Warn(fmt::format("The accounts could not be folded: {}", error.what()));
  }
}

void Accounts::Fold() {
  ReplacePrivately(_file, Json::Write(_accounts).dump(2) + "\n");
  // Replaying what the file already holds is harmless, so a crash before this loses nothing.
  std::filesystem::remove(_journal);
  _changes = 0;
}

}  // namespace Ovanta::Server
