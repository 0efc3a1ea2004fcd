#pragma once

#include "core/singletons/Singleton.h"

namespace game {

// Small values that are not worth a save record. An empty key is logged and stores nothing; reading it gives the
// default, or false.
class PrefsManager : public Singleton<PrefsManager> {
public:
    void SaveInt(const std::string& key, int value);
    void SaveString(const std::string& key, const std::string& value);
    void SaveFloat(const std::string& key, float value);
    void SaveBool(const std::string& key, bool value) { SaveInt(key, value); }

    int GetInt(const std::string& key, int fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    bool GetBool(const std::string& key, bool fallback = false) const;

    bool IsExist(const std::string& key) const;
    void DeleteKey(const std::string& key);

    // The variant of a template that was drawn, once, for that user.
    std::string GetAIPfbPath(const std::string& path, const std::string& userId);

private:
    // True for a bad key.
    static bool CheckKey(const std::string& key);
};

}  // namespace game
