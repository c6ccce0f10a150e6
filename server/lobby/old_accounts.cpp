#include "server/lobby/old_accounts.h"

#include <algorithm>
#include <ranges>
#include <sstream>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "game/core/numbers/record_json.h"
#include "server/log.h"
#include "server/storage.h"

namespace Ovanta::Server {

BOOST_DESCRIBE_STRUCT(OldAccount, (), (key, name, score))

namespace {

namespace Json = Config::RecordJson;

constexpr const char* kFile = "accounts.json";
constexpr const char* kJournal = "accounts.journal";

/// A line of the journal: the whole account after a change, so that replaying it twice is harmless.
struct Change {
  int id = 0;
  OldAccount account;
};

BOOST_DESCRIBE_STRUCT(Change, (), (id, account))

/// "lines 8, 11, 21" or "line 8", with at most ten numbers.
std::string Numbers(std::string_view what, const std::vector<int>& numbers) {
  constexpr std::size_t kMostNumbers = 10;
  const std::string more = numbers.size() > kMostNumbers
                               ? fmt::format(" and {} more", numbers.size() - kMostNumbers)
                               : "";
  return fmt::format("{}{} {}{}", what, numbers.size() == 1 ? "" : "s",
                     fmt::join(numbers | std::views::take(kMostNumbers), ", "), more);
}

/// The file was written with each account on lines of its own, the first of them "  {". When the
/// whole cannot be read, each account is read alone, so that damage costs the accounts it touches
/// and no more, and the place of each is still known. Returns the accounts, counted from 1, that
/// could not be read.
std::vector<int> ReadFile(std::string_view text, OldAccounts& accounts) {
  try {
    Json::ReadText(text, accounts);
    return {};
  } catch (const std::invalid_argument&) {
    // The readers' messages may quote a key, so they are not passed on.
  }
  accounts.clear();
  std::vector<int> damaged;
  constexpr std::string_view kStart = "\n  {";
  for (auto at = text.find(kStart); at != std::string_view::npos;) {
    const auto next = text.find(kStart, at + 1);
    std::string_view record =
        text.substr(at + 1, next == std::string_view::npos ? next : next - at - 1);
    while (!record.empty() &&
           std::string_view(" \n\r\t,]").find(record.back()) != std::string_view::npos) {
      record.remove_suffix(1);
    }
    OldAccount& account = accounts.emplace_back();
    try {
      Json::ReadText(record, account);
      if (account.key.empty()) throw std::invalid_argument("no key");
    } catch (const std::invalid_argument&) {
      account = {};
      damaged.push_back(static_cast<int>(accounts.size()));
    }
    at = next;
  }
  return damaged;
}

/// Applies every whole line of the journal to the accounts, and returns the numbers of the lines,
/// counted from 1, that could not be read. A line that a crash cut short was never answered, and is
/// left out without a word. Each line holds a whole account, so a damaged one costs that account's
/// change alone; it may have made an account, so an id is kept for it.
std::vector<int> Replay(std::string_view journal, OldAccounts& accounts) {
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
      OldAccount& account = accounts[change.id - 1];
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

}  // namespace

std::optional<OldAccounts> ReadOldAccounts(const std::filesystem::path& folder) {
  const auto file = ReadIfPresent(folder / kFile);
  const auto journal = ReadIfPresent(folder / kJournal);
  if (!file && !journal) return std::nullopt;
  OldAccounts accounts;
  if (file) {
    if (const auto damaged = ReadFile(*file, accounts); !damaged.empty()) {
      Log::Warn(fmt::format("{}: {} could not be read; what the journal holds of {} is kept", kFile,
                            Numbers("account", damaged), damaged.size() == 1 ? "it" : "them"));
    }
  }
  if (journal) {
    if (const auto damaged = Replay(*journal, accounts); !damaged.empty()) {
      Log::Warn(fmt::format("{}: {} could not be read and {} left out", kJournal,
                            Numbers("line", damaged), damaged.size() == 1 ? "was" : "were"));
    }
  }
  return accounts;
}

void SetOldAccountsAside(const std::filesystem::path& folder) {
  for (const char* name : {kFile, kJournal}) {
    if (!std::filesystem::exists(folder / name)) continue;
    Log::Warn(fmt::format("{} was imported into the database, and moved to {}", name,
                          SetAside(folder / name, "imported").string()));
  }
}

}  // namespace Ovanta::Server
