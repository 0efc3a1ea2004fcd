#pragma once

#include <string>

// Small values that outlast the run, in preferences.json in the data folder, written whenever one changes.
// A value of another kind than the one asked for reads as the fallback, and so does a number past the range of
// the type asked for. Safe from any thread.
namespace engine::Preferences {

bool Has(const std::string& key);
std::string GetString(const std::string& key, const std::string& fallback = "");
int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);

void SetString(const std::string& key, const std::string& value);
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void Delete(const std::string& key);

// A write that fails leaves the values unsaved and says nothing: Save tries again, and throws std::system_error
// when it fails too.
bool Unsaved();
void Save();
// While held, a change is not written at once but left unsaved, for whoever holds them to Save together with the
// other files that the same act changed.
void Hold(bool held);

// For the engine. A damaged file is fatal, and stays as it is.
void Load();

}  // namespace engine::Preferences
