/*
 * Keeps settings as one JSON object in memory and on disk. Getters check the kind of the stored
 * value and otherwise return the fallback, while changes go through Store::Change(), which starts
 * a timer for a single save. Pausing, quitting, an explicit Save() and the end of the store write
 * what is still unsaved. If no data folder is open when the store is made, settings last for the
 * run only.
 */
#include "engine/system/settings.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/streams.h"
#include "engine/reflect/json.h"
#include "engine/system/data_folder.h"
#include "engine/system/files.h"

namespace Engine::Settings {
namespace {

namespace fs = std::filesystem;

class Store : public Trackable {
 public:
  Store() {
    if (DataFolder::Path()) _file = *DataFolder::Path() / "settings.json";
    Load();
    Application::Instance().OnPause.Add({this, [this](bool) { Save(); }});
    Application::Instance().OnQuit.Add({this, &Store::Save});
  }
  /// For what is set while the scene is taken down.
  ~Store() override { Save(); }

  const Json& Get(std::string_view key) const {
    // Absent keys share one null value, so a stored null reads as absent too.
    static const Json kAbsent;
    const auto found = _values.find(key);
    return found != _values.end() ? *found : kAbsent;
  }

  Json& Change() {
    // A slider sets its value every frame; the file is written once.
    if (!std::exchange(_changed, true)) Timer(1, {this, &Store::Save});
    return _values;
  }

  void Save() {
    if (!_changed || _file.empty()) return;
    Log::Guarded([this] {
      ReplaceFile(_file, _values.dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
      // Reached only once the file is written, so after a failure the next Save() tries again.
      _changed = false;
    });
  }

 private:
  void Load() {
    std::error_code ignored;
    if (!fs::exists(_file, ignored)) return;
    try {
      Json stored = ParseJson(ReadFile(_file));
      if (!stored.is_object()) throw JsonError("expected an object");
      // Moved in only after the checks, so a bad file leaves the empty object in place.
      _values = std::move(stored);
    } catch (const std::exception& error) {
      // Numbered, so that a second bad file leaves the first one for the bug report.
      int number = 1;
      // Reads `number` anew at each call: with 1 taken, the loop, the rename and the warning all
      // use 2.
      const auto aside = [&] { return fmt::format("{}.unreadable.{}", _file.string(), number); };
      while (fs::exists(aside(), ignored)) ++number;
      fs::rename(_file, aside(), ignored);
      Log::Warning("The settings cannot be read and were moved to {}: {}", aside(), error.what());
    }
  }

  fs::path _file;
  Json _values = Json::object();
  bool _changed = false;
};

template <class T>
T GetNumber(std::string_view key, T fallback) {
  const Json& value = Service<Store>().Get(key);
  // A float accepts a stored 3, but an int does not accept 3.0.
  const bool isKind = std::is_integral_v<T> ? value.is_number_integer() : value.is_number();
  // Compared as double before converting: a stored 3000000000 is beyond a 32-bit int and gives the
  // fallback. For float, `min` would be the smallest positive value, hence `lowest`.
  const bool fits = isKind && value.get<double>() >= std::numeric_limits<T>::lowest() &&
                    value.get<double>() <= std::numeric_limits<T>::max();
  return fits ? value.get<T>() : fallback;
}

JsonWriter Slot(std::string_view key) { return JsonWriter(Service<Store>().Change()).Add(key); }

}  // namespace

bool HasKey(std::string_view key) { return !Service<Store>().Get(key).is_null(); }

void DeleteKey(std::string_view key) { Service<Store>().Change().erase(std::string(key)); }

std::string GetString(std::string_view key, std::string_view fallback) {
  const Json& value = Service<Store>().Get(key);
  return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

int GetInt(std::string_view key, int fallback) { return GetNumber(key, fallback); }

float GetFloat(std::string_view key, float fallback) { return GetNumber(key, fallback); }

void SetString(std::string_view key, std::string_view value) { Slot(key).String(value); }

void SetInt(std::string_view key, int value) { Slot(key).Integer(value); }

void SetFloat(std::string_view key, float value) { Slot(key).Float(value); }

void Save() { Service<Store>().Save(); }

}  // namespace Engine::Settings
