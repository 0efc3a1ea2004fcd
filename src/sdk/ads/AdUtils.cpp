#include "sdk/ads/AdUtils.h"

#include "core/files/PrefsManager.h"
#include "core/time/DateTime.h"
#include "engine/system/Json.h"
#include "engine/system/Preferences.h"
#include "net/JsonRecord.h"

namespace game {
namespace {

constexpr const char* UpgradesKey = "device_ad_info";
constexpr const char* StoreKey = "store_gem_ad_info";

template <class Read>
std::invoke_result_t<Read, JsonValue> ParseOrEmpty(const std::string& text, Read read) {
    try {
        if (!text.empty()) return read(ReadJson(text, JsonLimit::Preferences));
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
    return {};
}

}  // namespace

AdUtils::ShownFlags AdUtils::GetInfo() {
    const std::string text = PrefsManager::Instance().GetString(UpgradesKey, "");
    Log::Info("GetInfo:" + Log::Excerpt(text));
    return ParseOrEmpty(text, [](const JsonValue& json) {
        ShownFlags flags;
        for (const auto& [code, shown] : json.get_ref<const JsonValue::object_t&>()) {
            flags.emplace_back(TowerType(JsonRecord::KeyFrom<int>(code)), shown.get<bool>());
        }
        return flags;
    });
}

void AdUtils::SaveInfo(TowerType towerType, bool hasShown) {
    ShownFlags flags = GetInfo();
    flags.emplace_back(towerType, hasShown);
    JsonValue json;
    for (const auto& [type, shown] : flags) json[std::to_string(static_cast<int>(type))] = shown;
    PrefsManager::Instance().SaveString(UpgradesKey, json.dump());
}

bool AdUtils::HasShown(TowerType towerType) {
    const ShownFlags flags = GetInfo();
    return std::ranges::find(flags, std::pair(towerType, true)) != flags.end();
}

void AdUtils::Clean() {
    Preferences::Delete(UpgradesKey);
}

AdUtils::StoreGemAdInfo AdUtils::GetStoreGemAdInfo() {
    return ParseOrEmpty(PrefsManager::Instance().GetString(StoreKey, ""), [](const JsonValue& json) {
        StoreGemAdInfo info;
        JsonRecord::Read(json.at("Key"), info.Key);
        JsonRecord::Read(json.at("Value"), info.Value);
        return info;
    });
}

int AdUtils::GetStoreGemAdCount() {
    const StoreGemAdInfo info = GetStoreGemAdInfo();
    return info.Key == GetToday() ? info.Value : StoreGemAdsPerDay;
}

std::string AdUtils::GetToday() {
    const std::chrono::year_month_day date(std::chrono::floor<std::chrono::days>(ToLocalTime(Time::UtcNow())));
    return fmt::format("{:04}{:02}{:02}", int(date.year()), unsigned(date.month()), unsigned(date.day()));
}

void AdUtils::ShowStoreGemAd() {
    const int left = std::max(GetStoreGemAdCount(), 1) - 1;
    PrefsManager::Instance().SaveString(StoreKey, JsonValue{{"Key", GetToday()}, {"Value", left}}.dump());
}

}  // namespace game
