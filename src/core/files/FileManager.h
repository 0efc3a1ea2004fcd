#pragma once

#include "core/Prelude.h"

// Map and data files, enciphered under the setting data_key. A copy in the data folder's "Map" or "Data" takes
// the place of the one shipped in the resource folder's. The callbacks run inside the call; a file that is in
// neither place throws.
namespace game::FileManager {

enum class FileType { None, Data, Map };

// Subfolders of the map and data files, in the data folder and among the shipped files.
inline constexpr const char* DATA_SUB_PATH = "Data";
inline constexpr const char* MAP_SUB_PATH = "Map";
// Where the written copies are, and where the shipped ones.
std::filesystem::path DYNAMIC_PATH();
std::filesystem::path LOCAL_PATH();

// The raw, still enciphered text that GetData last received. Main thread only.
inline std::string json;

// The deciphered text of a map file; empty, after an error in the log that names the file, when the file is damaged.
// A file too long to hold a map that the game would read throws, as a missing one does.
void GetData(const std::string& fileName, const Callback<const std::string&>& onDone);
// The text of a data file, still enciphered.
void LoadData(const std::string& fileName, const Callback<const std::string&>& onDone);
// The folder must exist. On a failure, which throws, the old file stays as it was.
void SaveData(const std::filesystem::path& folder, const std::string& fileName, const std::string& text);
bool HasData(const std::filesystem::path& folder, const std::string& fileName);

std::filesystem::path GetValidPath(const std::string& fileName, FileType type);
std::string Encryption(const std::string& text);
std::string Declassify(const std::string& text);

}  // namespace game::FileManager
