/*
 * Keeps two JSON preferences: shown flags by tower code, and the store's last date with the videos
 * left on it. Saving a flag reads the whole list, adds to it and writes it back. The store's count
 * needs no reset step, since an entry from another date counts as a full day.
 */
#include "sdk/ads/AdUtils.h"

#include "core/files/JsonRecord.h"
#include "core/files/PrefsManager.h"
#include "core/time/DateTime.h"
#include "engine/system/Json.h"
#include "engine/system/Preferences.h"

namespace game {
namespace {

constexpr const char* UpgradesKey = "device_ad_info";
constexpr const char* StoreKey = "store_gem_ad_info";

// The text of a preference, read as the preferences are. A damaged one is logged in one line and counts as empty.
template <class Read>
std::invoke_result_t<Read, JsonField> ParseOrEmpty(const char* key, const std::string& text, Read read) {
    // Covers the reading of the fields as well as the parsing, so an exception from either gives
    // an empty result. An absent preference gives the same, but without a log line.
    try {
        if (!text.empty()) {
            const JsonValue json = ReadJson(text, JsonLimit::Preferences);
            return read(JsonField(json));
        }
    } catch (const std::exception& error) {
        Log::Error(fmt::format("The preference {} cannot be read: {}", key, error.what()));
    }
    return {};
}

}  // namespace

AdUtils::ShownFlags AdUtils::GetInfo() {
    const std::string text = PrefsManager::Instance().GetString(UpgradesKey, "");
    Log::Info("GetInfo:" + Log::Excerpt(text));
    return ParseOrEmpty(UpgradesKey, text, [](const JsonField& json) {
        ShownFlags flags;
        for (const auto& [code, shown] : json.Members()) {
            const auto type = TowerType(JsonRecord::KeyFrom<int>(json, code));
            flags.emplace_back(type, shown.Bool());
        }
        return flags;
    });
}

void AdUtils::SaveInfo(TowerType towerType, bool hasShown) {
    ShownFlags flags = GetInfo();
    flags.emplace_back(towerType, hasShown);
    JsonValue json;
    // The codes are the keys, so a later flag replaces an earlier one: false and then true for the
    // same tower is saved as true.
    for (const auto& [type, shown] : flags) json[std::to_string(static_cast<int>(type))] = shown;
    PrefsManager::Instance().SaveString(UpgradesKey, json.dump());
}

bool AdUtils::HasShown(TowerType towerType) {
    const ShownFlags flags = GetInfo();
    // A tower saved with false counts as not shown, just like one that was never saved.
    return std::ranges::find(flags, std::pair(towerType, true)) != flags.end();
}

void AdUtils::Clean() {
    // Removes the tower flags only; the store's count stays.
    Preferences::Delete(UpgradesKey);
}

AdUtils::StoreGemAdInfo AdUtils::GetStoreGemAdInfo() {
    return ParseOrEmpty(StoreKey, PrefsManager::Instance().GetString(StoreKey, ""), [](const JsonField& json) {
        StoreGemAdInfo info;
        JsonRecord::Read(json["Key"], info.Key);
        // More than a day's videos would be a gift, and fewer than none a count the store cannot show.
        info.Value = json["Value"].Int(0, StoreGemAdsPerDay);
        return info;
    });
}

int AdUtils::GetStoreGemAdCount() {
    const StoreGemAdInfo info = GetStoreGemAdInfo();
    // An empty key, from a first use or a damaged entry, never equals today, so it also gives the
    // full 3.
    return info.Key == GetToday() ? info.Value : StoreGemAdsPerDay;
}

std::string AdUtils::GetToday() {
    // Converted to local time before rounding down to days, so that the date changes at local
    // midnight.
    const std::chrono::year_month_day date(std::chrono::floor<std::chrono::days>(ToLocalTime(Time::UtcNow())));
    return fmt::format("{:04}{:02}{:02}", int(date.year()), unsigned(date.month()), unsigned(date.day()));
}

void AdUtils::ShowStoreGemAd() {
    // Goes from 3 to 2 and from 1 to 0, and stays at 0 instead of going negative. Today's date is
    // saved with it, which makes the count valid for the rest of the day.
    const int left = std::max(GetStoreGemAdCount(), 1) - 1;
    PrefsManager::Instance().SaveString(StoreKey, JsonValue{{"Key", GetToday()}, {"Value", left}}.dump());
}

}  // namespace game
