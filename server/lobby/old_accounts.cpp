#include "server/lobby/old_accounts.h"

#include <algorithm>
#include <ranges>
#include <span>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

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

/// What reading the file found wrong.
struct FileDamage {
  std::vector<int> records;  ///< Counted from 1.
  bool isCutShort = false;
  /// Damage that took line breaks with it hides how many accounts it held. The first id that it
  /// may hold, and the most that it may: no account after it can be told its id.
  int unknownFrom = 0;
  int unknownMost = 0;
  /// The accounts read after such damage, which take ids past every old one.
  OldAccounts unplaced;
};

/// The fewest bytes that a record of the old file can take, with its key, name and score and no
/// indentation: what a stretch of damage may have held at the most.
constexpr std::ptrdiff_t kShortestRecord = 35;

/// The old server wrote each account on five lines of its own: "  {", its key, name and score, and
/// "  }", with a comma after all but the last. When the whole cannot be read, each account is read
/// from its three middle lines alone, and its id is told by the lines before it rather than by the
/// brackets, so that a damaged byte, whatever it became, costs the account it is in and moves no id
/// after it.
FileDamage ReadFile(std::string_view text, OldAccounts& accounts) {
  // The old server escaped every control character in its texts, so one in the file is damage,
  // which a reader may skip over as if it were space, with the accounts that it took.
  const bool isClean = std::ranges::none_of(text, [](char byte) {
    return static_cast<unsigned char>(byte) < 0x20 && byte != '\n' && byte != '\r' && byte != '\t';
  });
  try {
    if (isClean) {
      Json::ReadText(text, accounts);
      return {};
    }
  } catch (const std::invalid_argument&) {
    // The readers' messages may quote a key, so they are not passed on.
  }
  accounts.clear();
  std::vector<std::string_view> lines;
  for (std::size_t at = 0; at <= text.size();) {
    const auto end = std::min(text.find('\n', at), text.size());
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  constexpr std::string_view kSpace = " \r\t";
  const auto first = [&](std::string_view line) {
    const auto at = line.find_first_not_of(kSpace);
    return at == std::string_view::npos ? '\0' : line[at];
  };
  const auto last = [&](std::string_view line) {
    const auto at = line.find_last_not_of(kSpace);
    return at == std::string_view::npos ? '\0' : line[at];
  };
  constexpr std::ptrdiff_t kLines = 5;
  // The lines of the account that begins at `line`, if they are whole. A line break that a damaged
  // byte took may have joined one account's closing line to the next one's opening, so a line can
  // be both.
  const auto read = [&](std::ptrdiff_t line, OldAccount& account) {
    if (line + kLines > std::ssize(lines) || last(lines[line]) != '{' ||
        first(lines[line + kLines - 1]) != '}') {
      return false;
    }
    std::string fields = "{";
    for (auto field = line + 1; field < line + kLines - 1; ++field) {
      fields += lines[field];
      fields += '\n';
    }
    fields += '}';
    try {
      Json::ReadText(fields, account);
    } catch (const std::invalid_argument&) {
      return false;
    }
    return !account.key.empty();
  };
  FileDamage damage;
  const auto lose = [&](std::ptrdiff_t count) {
    for (; count > 0; --count) {
      accounts.emplace_back();
      damage.records.push_back(static_cast<int>(accounts.size()));
    }
  };
  // Where the account before the first would have begun: the first begins after "[".
  std::ptrdiff_t previous = 1 - kLines;
  std::size_t longest = 0;  ///< Of the lines of the accounts read.
  for (std::ptrdiff_t line = 0; line < std::ssize(lines);) {
    OldAccount account;
    if (!read(line, account)) {
      ++line;
      continue;
    }
    for (auto at = line + 1; at < line + kLines - 1; ++at) {
      longest = std::max(longest, lines[at].size());
    }
    // Accounts that could not be read lie between, each on five lines, give or take the line
    // that a damaged byte may have broken or joined. A line longer than two joined ones, the
    // bounds of the accounts read included, is damage that took line breaks with it, and tells
    // nothing of how many accounts it held.
    const auto from = std::max<std::ptrdiff_t>(previous + kLines - 1, 0);
    const auto gap = std::span(lines).subspan(from, line + 1 - from);
    const bool isUnknown = std::ranges::any_of(
        gap, [&](std::string_view broken) { return broken.size() > 2 * longest + 1; });
    if (isUnknown && damage.unknownFrom == 0) {
      std::ptrdiff_t bytes = 0;
      for (const std::string_view broken : gap) bytes += std::ssize(broken) + 1;
      damage.unknownFrom = static_cast<int>(accounts.size()) + 1;
      damage.unknownMost = static_cast<int>(
          std::max<std::ptrdiff_t>((bytes + kShortestRecord - 1) / kShortestRecord, 1));
    }
    if (damage.unknownFrom != 0) {
      damage.unplaced.push_back(std::move(account));
    } else {
      lose((line - previous + kLines / 2) / kLines - 1);
      accounts.push_back(std::move(account));
    }
    previous = line;
    line += kLines - 1;
  }
  const auto end = text.find_last_not_of(" \n\r\t");
  damage.isCutShort = end == std::string_view::npos || text[end] != ']';
  // What follows the last account read, but for the closing bracket. A cut may leave a part of an
  // account; a piece of two lines or more is taken for one.
  const auto rest =
      std::ranges::count_if(lines | std::views::drop(previous + kLines), [](std::string_view line) {
        return line.find_first_not_of(" \r\t]") != std::string_view::npos;
      });
  if (damage.unknownFrom == 0) {
    lose(damage.isCutShort ? (rest + kLines - 2) / kLines : (rest + kLines / 2) / kLines);
  }
  return damage;
}

/// What replaying the journal found wrong, by the numbers of the lines, counted from 1.
struct JournalDamage {
  std::vector<int> unread;
  /// Lines whose id another key held, as two servers on one folder would write.
  std::vector<int> moved;
};

/// The old server never held more accounts than this, so a line may name any id up to it.
constexpr std::int64_t kMostOldIds = 10'000;

/// Applies every whole line of the journal to the accounts. A line that a crash cut short was
/// never answered, and is left out without a word. Each line holds a whole account, so a damaged
/// one costs that account's change alone; it may have made an account, so an id is kept for it. A
/// line whose id another key holds keeps its account under a new id.
JournalDamage Replay(std::string_view journal, OldAccounts& accounts) {
  JournalDamage damage;
  std::vector<std::pair<int, Change>> changes;
  // The highest id that the file and the lines may have used.
  auto highest = std::ssize(accounts);
  std::istringstream lines{std::string(journal)};
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    if (lines.eof()) break;
    ++number;
    try {
      Change change;
      Json::ReadText(line, change);
      if (change.id < 1 || change.id > std::max(kMostOldIds, highest + 1) ||
          change.account.key.empty()) {
        throw std::invalid_argument("not an id that the old server could have given");
      }
      highest = std::max<std::int64_t>(highest, change.id);
      changes.emplace_back(number, std::move(change));
    } catch (const std::invalid_argument&) {
      damage.unread.push_back(number);
      ++highest;
    }
  }
  accounts.resize(highest);
  std::unordered_map<std::string, std::size_t> places;
  for (std::size_t place = 0; place < accounts.size(); ++place) {
    if (!accounts[place].key.empty()) places.emplace(accounts[place].key, place);
  }
  for (auto& [line, change] : changes) {
    auto place = static_cast<std::size_t>(change.id - 1);
    if (const auto known = places.find(change.account.key); known != places.end()) {
      place = known->second;
    } else if (!accounts[place].key.empty()) {
      damage.moved.push_back(line);
      place = accounts.size();
      accounts.emplace_back();
    }
    places.emplace(change.account.key, place);
    accounts[place] = std::move(change.account);
  }
  return damage;
}

std::string_view Plural(std::size_t count, std::string_view one, std::string_view many) {
  return count == 1 ? one : many;
}

}  // namespace

std::optional<OldAccounts> ReadOldAccounts(const std::filesystem::path& folder) {
  const auto file = ReadIfPresent(folder / kFile);
  const auto journal = ReadIfPresent(folder / kJournal);
  if (!file && !journal) return std::nullopt;
  OldAccounts accounts;
  FileDamage fileDamage;
  if (file) fileDamage = ReadFile(*file, accounts);
  // Accounts after a cut, or a damaged record, leave no trace of how many ids were given, so every
  // id that the old server could have given stays used.
  const bool isFileDamaged =
      fileDamage.isCutShort || !fileDamage.records.empty() || fileDamage.unknownFrom != 0;
  if (isFileDamaged) {
    accounts.resize(std::max(accounts.size(), static_cast<std::size_t>(kMostOldIds)));
  }
  if (journal) {
    const auto damage = Replay(*journal, accounts);
    if (!damage.unread.empty()) {
      Log::Warn(fmt::format("{}: {} could not be read and {} left out", kJournal,
                            Numbers("line", damage.unread),
                            Plural(damage.unread.size(), "was", "were")));
    }
    if (!damage.moved.empty()) {
      Log::Warn(fmt::format(
          "{}: {} named the id of another account, as two servers on one folder write; {} "
          "accounts are kept under new ids",
          kJournal, Numbers("line", damage.moved), Plural(damage.moved.size(), "its", "their")));
    }
  }
  if (fileDamage.unknownFrom != 0) {
    // The journal may hold them at their own ids; the others go past every old id.
    std::unordered_set<std::string> keys;
    for (const OldAccount& account : accounts) {
      if (!account.key.empty()) keys.insert(account.key);
    }
    int moved = 0;
    for (OldAccount& account : fileDamage.unplaced) {
      if (!keys.insert(account.key).second) continue;
      accounts.push_back(std::move(account));
      ++moved;
    }
    Log::Warn(fmt::format(
        "{}: ids {} to {} could not be read, and may have held from 1 to {} accounts; {} accounts "
        "read after them are kept under new ids, and no id up to {} is given out again",
        kFile, fileDamage.unknownFrom, fileDamage.unknownFrom + fileDamage.unknownMost - 1,
        fileDamage.unknownMost, moved, kMostOldIds));
  }
  if (!fileDamage.records.empty()) {
    std::vector<int> kept;
    std::vector<int> lost;
    for (const int id : fileDamage.records) {
      (accounts[id - 1].key.empty() ? lost : kept).push_back(id);
    }
    std::string message =
        fmt::format("{}: {} could not be read", kFile, Numbers("account", fileDamage.records));
    if (!kept.empty()) {
      message += fmt::format("; the journal holds {} whole, and {} kept", Numbers("account", kept),
                             Plural(kept.size(), "it is", "they are"));
    }
    if (!lost.empty()) {
      message += fmt::format("; {} {} lost, and {} never given out again", Numbers("account", lost),
                             Plural(lost.size(), "is", "are"),
                             Plural(lost.size(), "its id is", "their ids are"));
    }
    if (!fileDamage.isCutShort)
      message += fmt::format("; no id up to {} is given out again", kMostOldIds);
    Log::Warn(message);
  }
  if (fileDamage.isCutShort) {
    Log::Warn(fmt::format(
        "{} was cut short: an account after the last one read is kept only if the journal holds "
        "it whole, and no id up to {} is given out again",
        kFile, kMostOldIds));
  }
  return accounts;
}

void SetOldAccountsAside(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::vector<std::string> damaged;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(fmt::format(".{}.unfinished-", kFile))) {
      fs::remove(entry.path(), error);
    } else if (name.starts_with(fmt::format("{}.damaged", kFile)) ||
               name.starts_with(fmt::format("{}.damaged", kJournal))) {
      damaged.push_back(name);
    }
  }
  std::ranges::sort(damaged);
  const std::string alsoDamaged =
      damaged.empty() ? ""
                      : fmt::format(
                            ", as do the copies that the old server set aside as damaged "
                            "({})",
                            fmt::join(damaged, ", "));
  for (const char* name : {kFile, kJournal}) {
    if (!fs::exists(folder / name)) continue;
    const auto aside = SetAside(folder / name, "imported");
    Log::Warn(fmt::format(
        "{} was imported into the database, and moved to {}. It holds the players' device keys in "
        "the clear{}: delete {} once they are back",
        name, aside.string(), alsoDamaged, damaged.empty() ? "it" : "them"));
  }
}

}  // namespace Ovanta::Server
