#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Saved values by key. They are read from memory; Save puts what changed on disk, in "save.db". A key
/// holds one value, and reading it as another type gives the fallback. Main thread only.
namespace fw::Preferences {

using Value = std::variant<int, float, std::string>;

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
/// The value of whatever type, or null. Good until the next change.
const Value* Find(std::string_view key);
bool Has(std::string_view key);
/// All keys that hold a value, sorted.
std::vector<std::string> Keys();

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Delete(std::string_view key);
void DeleteAll();

/// Writes all changes in one transaction that survives a kill or a power cut. When the disk refuses, this
/// logs an error and gives false; the changes stay in memory and the next save tries again.
bool Save();

/// For the engine's start. Throws StartError when another game uses the folder. A damaged file is moved
/// aside and the values start fresh.
void Open(const std::filesystem::path& folder);
/// For the engine's end: saves, forgets the values and frees the folder.
void Close();

}  // namespace fw::Preferences
