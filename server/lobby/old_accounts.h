/// The accounts as servers kept them before the database: a JSON file and a journal of the changes
/// since it was written. They are read once, at the first start on the database.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Ovanta::Server {

struct OldAccount {
  std::string key;  ///< The device's key itself. A secret, never logged.
  std::string name;
  int score = 0;
};

/// An account's id is its place, counted from 1. An account without a key is an id that a
/// damaged record or line may have used, so that it is never given out again. An account whose
/// id another key held in the journal is placed after all the ids that the files name.
using OldAccounts = std::vector<OldAccount>;

/// Every account that a record of the file or a line of the journal holds whole, or nothing when
/// neither file is there. What could not be read is warned about.
std::optional<OldAccounts> ReadOldAccounts(const std::filesystem::path& folder);
/// Moves the old files, once read, aside as `.imported`, and says where, and that they and the
/// copies that the old server set aside as damaged hold the keys. Removes the copies that it was
/// still writing when it stopped, as it did itself at its start.
void SetOldAccountsAside(const std::filesystem::path& folder);

}  // namespace Ovanta::Server
