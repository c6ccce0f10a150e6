/// The stored settings: texts and numbers by key, in the data folder's settings.json.
#pragma once

#include <string>
#include <string_view>

/// A getter gives `fallback` for a key that is absent or holds another kind of value.
namespace Engine::Settings {

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);

std::string GetString(std::string_view key, std::string_view fallback = "");
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);

/// Writes the changes now; a failure is logged. They are also written within a second of being
/// made, and on pause and quit.
void Save();

}  // namespace Engine::Settings
