#include "sdk/ads/ios/QuvMobSDKYornPlugin.h"

#include <nlohmann/json.hpp>

#include "core/Prelude.h"
#include "sdk/ads/ios/Utils.h"

namespace game::iOS {
namespace {

QuvAdRevenueEntity ReadRevenue(const std::string& text) {
    auto object = nlohmann::json::parse(text).get<nlohmann::json::object_t>();
    const auto read = [&object](const char* name, auto& field) {
        if (!object[name].is_null()) object[name].get_to(field);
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
    Log::Info(fmt::format("ios plugin onAdRevenueListener :{}", text));
    QuvAdRevenueEntity entity;
    try {
        entity = ReadRevenue(text);
    } catch (const nlohmann::json::exception& error) {
        return Log::Error(fmt::format("The ad revenue cannot be read: {}", error.what()));
    }
    Log::Info(fmt::format("ios plugin onAdRevenue entity:{}", entity.ToString()));
    if (const auto callback = GetInstance().adRevenueCallback) callback(entity);
}

}  // namespace game::iOS
