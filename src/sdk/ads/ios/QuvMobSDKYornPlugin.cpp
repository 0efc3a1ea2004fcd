/*
 * Takes the paid-event JSON from the ad library, reads it into a QuvAdRevenueEntity and passes
 * that to adRevenueCallback of the one service instance. Text that cannot be read ends in an error
 * log, and the callback is not called.
 */
#include "sdk/ads/ios/QuvMobSDKYornPlugin.h"

#include <nlohmann/json.hpp>

#include "core/Prelude.h"
#include "core/files/JsonRecord.h"
#include "engine/system/Json.h"
#include "engine/system/JsonField.h"
#include "sdk/ads/ios/Utils.h"

namespace game::iOS {
namespace {

// A member that is missing or null keeps its default.
QuvAdRevenueEntity ReadRevenue(const std::string& text) {
    const Json json = ReadJson(text, JsonLimit::Reply);
    const JsonField object(json);
    if (!json.is_object()) object.Refuse("an object");
    // Null is tested apart from absence, so both leave the field as it was built:
    // {"adId":"a","revenue":null} sets adId to "a" and keeps the default revenue.
    const auto read = [&object](const char* name, auto& field) {
        if (const auto found = object.Find(name); found && !found->IsNull()) JsonRecord::Read(*found, field);
    };
    QuvAdRevenueEntity entity;
    read("adId", entity.adId);
    read("placementId", entity.placementId);
    read("source", entity.source);
    read("adNetwork", entity.adNetwork);
    read("sourceId", entity.sourceId);
    read("adNetworkUnitId", entity.adNetworkUnitId);
    read("adFormat", entity.adFormat);
    read("precisionType", entity.precisionType);
    read("currency", entity.currency);
    read("revenue", entity.revenue);
    return entity;
}

}  // namespace

QuvMobSDKYornPlugin& QuvMobSDKYornPlugin::GetInstance() {
    return Service<QuvMobSDKYornPlugin>();
}

void QuvMobSDKYornPlugin::OnAdRevenueListener(const char* adRevenueJson) {
    const std::string text = Utils::TextOf(adRevenueJson);
    Log::Info(fmt::format("ios plugin onAdRevenueListener :{}", Log::Excerpt(text)));
    // Declared outside the try so that the callback below runs outside it too; an exception from
    // the callback is not reported as unreadable revenue.
    QuvAdRevenueEntity entity;
    try {
        entity = ReadRevenue(text);
    } catch (const std::exception& error) {
        return Log::Error(fmt::format("The ad revenue cannot be read: {}", error.what()));
    }
    Log::Info(fmt::format("ios plugin onAdRevenue entity:{}", entity.ToString()));
    // The callback is copied before the call, so it may replace adRevenueCallback while it runs.
    if (const auto callback = GetInstance().adRevenueCallback) callback(entity);
}

}  // namespace game::iOS
