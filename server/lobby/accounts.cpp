#include "server/lobby/accounts.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <ranges>
#include <sstream>

#include <fmt/core.h>
#include <fmt/ranges.h>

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

/// Applies every whole line of the journal to the accounts, and returns the numbers of the lines,
/// counted from 1, that could not be read. A line that a crash cut short was never answered, and is
/// left out without a word. Each line holds a whole account, so a damaged one costs that account's
/// change alone; it may have made an account, so an id is kept for it, and no id that the journal
/// used is ever given out again.
std::vector<int> Replay(std::string_view journal, std::vector<Account>& accounts) {
  std::vector<int> damaged;
  // The highest id that the lines so far may have used.
  auto highest = std::ssize(accounts);
  std::istringstream lines{std::string(journal)};
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    if (lines.eof()) break;
    ++number;
    try {
      Change change;
      Json::ReadText(line, change);
      if (change.id < 1 || change.id > highest + 1 || change.account.key.empty()) {
        throw std::invalid_argument("not an account that follows");
      }
      if (change.id > std::ssize(accounts)) accounts.resize(change.id);
      Account& account = accounts[change.id - 1];
      if (!account.key.empty() && account.key != change.account.key) {
        throw std::invalid_argument("another account's id");
      }
      account = std::move(change.account);
      highest = std::max(highest, std::ssize(accounts));
    } catch (const std::invalid_argument&) {
      damaged.push_back(number);
      ++highest;
    }
  }
  accounts.resize(highest);
  return damaged;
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
    if (const auto damaged = Replay(*journal, _accounts); !damaged.empty()) {
      // The whole journal is kept, so that the damaged lines can be mended by hand.
      const auto aside = SetAside(_journal, "damaged");
      constexpr std::size_t kMostNumbers = 10;
      const bool isOne = damaged.size() == 1;
      Log::Warn(fmt::format(
          "{}: {} {}{} could not be read and {} left out; the whole journal was moved to {}",
          _journal.filename().string(), isOne ? "line" : "lines",
          fmt::join(damaged | std::views::take(kMostNumbers), ", "),
          damaged.size() > kMostNumbers ? fmt::format(" and {} more", damaged.size() - kMostNumbers)
                                        : "",
          isOne ? "was" : "were", aside.string()));
    }
  }
  // The ids kept for accounts that a damaged line may have made have no key.
  for (int id = 1; id <= Count(); ++id) {
    if (!(*this)[id].key.empty()) _ids.emplace((*this)[id].key, id);
  }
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
