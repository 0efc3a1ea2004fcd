// The preferences file as the engine reads it at the start, and each of its values as every kind the game asks
// for, directly and through the ad records that it keeps there.
#include <fstream>
#include <nlohmann/json.hpp>

#include "Shared.h"
#include "core/files/PrefsManager.h"
#include "engine/base/Log.h"
#include "engine/system/Json.h"
#include "engine/system/Preferences.h"
#include "sdk/ads/AdUtils.h"

namespace {

// More keys than this are read as the first ones are; asking for each would only slow the run.
constexpr int KeysAsked = 64;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Engine();
    fuzz::KeepLogShort();
    const std::string text = fuzz::Text(data, size);
    fuzz::Reading(text);
    std::ofstream(fuzz::DataFolder() / "preferences.json", std::ios::binary | std::ios::trunc) << text;
    try {
        engine::Preferences::Load();
    } catch (const engine::FatalError& error) {
        fuzz::Refused(error);
        return 0;
    }
    // Read as Load took it, so its keys are known here.
    const engine::Json read = engine::ReadJson(text, engine::JsonLimit::Preferences);
    auto& prefs = game::PrefsManager::Instance();
    int asked = 0;
    for (const auto& [key, value] : read.items()) {
        if (++asked > KeysAsked) break;
        if (!prefs.IsExist(key) && !value.is_null()) __builtin_trap();
        prefs.GetInt(key, 1);
        prefs.GetFloat(key, 1);
        prefs.GetString(key, "");
        prefs.GetBool(key, true);
    }
    game::AdUtils::GetInfo();
    game::AdUtils::GetStoreGemAdCount();
    // A change that changes nothing copies and compares the whole, and writes nothing.
    engine::Preferences::Delete("");
    return 0;
}
