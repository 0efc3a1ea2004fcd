/*
 * Puts a test for an empty key in front of the engine's Preferences for the typed reads and
 * writes, while IsExist and DeleteKey pass their key straight on. GetAIPfbPath uses the same calls
 * to remember one random draw per user.
 */
#include "core/files/PrefsManager.h"

#include "core/debug/Debugger.h"
#include "engine/system/Preferences.h"

namespace game {

bool PrefsManager::CheckKey(const std::string& key) {
    if (key.empty()) Debugger::LogError("PrefersManager key cant be null");
    return key.empty();
}

void PrefsManager::SaveInt(const std::string& key, int value) {
    if (!CheckKey(key)) Preferences::SetInt(key, value);
}

void PrefsManager::SaveString(const std::string& key, const std::string& value) {
    if (!CheckKey(key)) Preferences::SetString(key, value);
}

void PrefsManager::SaveFloat(const std::string& key, float value) {
    if (!CheckKey(key)) Preferences::SetFloat(key, value);
}

int PrefsManager::GetInt(const std::string& key, int fallback) const {
    return CheckKey(key) ? fallback : Preferences::GetInt(key, fallback);
}

std::string PrefsManager::GetString(const std::string& key, const std::string& fallback) const {
    return CheckKey(key) ? fallback : Preferences::GetString(key, fallback);
}

float PrefsManager::GetFloat(const std::string& key, float fallback) const {
    return CheckKey(key) ? fallback : Preferences::GetFloat(key, fallback);
}

// Flags share the whole-number store: SaveBool writes 1 or 0, and only 1 reads as true, so a
// stored 2 gives false. An empty key gives false even when the fallback is true.
bool PrefsManager::GetBool(const std::string& key, bool fallback) const {
    return !CheckKey(key) && Preferences::GetInt(key, fallback) == 1;
}

bool PrefsManager::IsExist(const std::string& key) const {
    return Preferences::Has(key);
}

void PrefsManager::DeleteKey(const std::string& key) {
    Preferences::Delete(key);
}

std::string PrefsManager::GetAIPfbPath(const std::string& path, const std::string& userId) {
    constexpr int Variants = 4;
    const std::string key = "RearIndex_" + userId;
    // Drawn only while nothing is stored for the user, so later calls repeat the same variant
    // until the key is deleted.
    if (!IsExist(key)) SaveString(key, fmt::format("_{}", Random::Range(1, Variants + 1)));
    // With "_3" stored, "npc/a.prefab" becomes "npc/a_3.prefab". A path without a dot is kept
    // whole, as rfind then gives npos.
    return path.substr(0, path.rfind('.')) + GetString(key) + ".prefab";
}

}  // namespace game
