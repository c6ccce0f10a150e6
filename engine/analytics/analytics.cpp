/*
 * Writes usage reports to a local file. Each public call packs its arguments into a JSON object
 * and passes it to Record, which adds the time and the call's name and appends the line.
 */
#include "engine/analytics/analytics.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/reflect/json.h"
#include "engine/system/data_folder.h"
#include "engine/system/files.h"
#include "engine/text/date_time.h"

namespace Engine::Analytics {
namespace {

void Record(std::string_view call, const Json& details) {
  // Calls made before the data folder is open are dropped without a word.
  if (!DataFolder::Path()) return;
  Json line{{"time", TotalSeconds(DateTimeNow().time_since_epoch())}, {"call", call}};
  // Details are merged last, so one named "time" or "call" would replace the common field.
  line.update(details);
  try {
    // Without an indent, and with line breaks in strings escaped, each record stays on one line.
    // Invalid UTF-8 is replaced, since by default dump would throw an error that the catch below
    // does not take.
    AppendToFile(*DataFolder::Path() / "analytics.jsonl",
                 line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n",
                 FileAccess::OwnerOnly);
  } catch (const std::system_error& error) {
    Log::Warning("{}", error.what());
  }
}

}  // namespace

void Start(std::string_view applicationKey, std::string_view channel) {
  Record("start", {{"channel", channel}, {"hasKey", !applicationKey.empty()}});
}

void Register(std::string_view accountId, const Profile& profile) {
  Record("register", {{"account", accountId}, {"name", profile.name}});
}

void Login(std::string_view accountId, const Profile& profile) {
  Record("login", {{"account", accountId}, {"name", profile.name}});
}

void Send(std::string_view eventId, double value, const std::map<std::string, int>& parameters) {
  Record("event", {{"id", eventId}, {"value", value}, {"parameters", parameters}});
}

}  // namespace Engine::Analytics
