/// Usage reports. Each call appends one line of JSON to analytics.jsonl in the data folder, which
/// only its owner can read; nothing leaves the machine. A failure to write is logged.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Engine::Analytics {

struct Profile {
  std::string name;
};

/// The key is a credential: only whether there is one is recorded.
void Start(std::string_view applicationKey, std::string_view channel);
void Register(std::string_view accountId, const Profile& profile);
void Login(std::string_view accountId, const Profile& profile);
void Send(std::string_view eventId, double value,
          const std::map<std::string, int>& parameters = {});

}  // namespace Engine::Analytics
