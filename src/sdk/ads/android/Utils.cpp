/*
 * Copies the plug-in's objects into plain records and back, driven by tables that pair a property
 * name with a record member. Read calls a getter for each entry and Build a setter, so a property
 * takes part only if its table lists it. The public methods mostly just pick a table; the revenue
 * needs a further step, because its amount arrives as an object.
 */
#include "sdk/ads/android/Utils.h"

#include "engine/bridge/Bridge.h"

namespace game::Android {
namespace {

using engine::BridgeRef;

// A field of a record, and the property of the plug-in's object that its getter and setter are named after.
template <class Record>
struct Property {
    // Written without get or set and with a capital first letter, since the method name is made by
    // plain joining: "AdId" becomes getAdId and setAdId.
    std::string name;
    // The kind of member also settles the type asked of the bridge: an int member makes Read use
    // Call<int>.
    std::variant<std::string Record::*, int Record::*, float Record::*> field;
};

template <class Record>
using Properties = std::vector<Property<Record>>;

template <class Record>
std::optional<Record> Read(const BridgeRef& object, const Properties<Record>& properties) {
    if (!object) return std::nullopt;
    Record record;
    for (const Property<Record>& property : properties) {
        std::visit([&]<class T>(T Record::*field) { record.*field = object->Call<T>("get" + property.name); },
                   property.field);
    }
    return record;
}

template <class Record>
BridgeRef Build(const char* className, const std::optional<Record>& record, const Properties<Record>& properties) {
    if (!record) return nullptr;
    const BridgeRef object = engine::Bridge::New(className);
    for (const Property<Record>& property : properties) {
        // Unary * binds before .*, so this first takes the record out of the optional and then the
        // member that field points to.
        std::visit([&](auto field) { CallIfPresent(object, "set" + property.name, *record.*field); }, property.field);
    }
    return object;
}

// Serves both directions, so each name has to fit a getter and a setter. The table is filled
// during static initialisation, so no other source file's static initialiser may rely on it.
const Properties<OmbeVideo> videoProperties = {
    {"AdId", &OmbeVideo::adId},
    {"PlacementId", &OmbeVideo::placementId},
    {"LocalCacheUrl", &OmbeVideo::localCacheUrl},
    {"Title", &OmbeVideo::title},
    {"IconImg", &OmbeVideo::iconImg},
    {"IconWidth", &OmbeVideo::iconWidth},
    {"IconHeight", &OmbeVideo::iconHeight},
    {"LinkUrl", &OmbeVideo::linkUrl},
    {"VideoTime", &OmbeVideo::videoTime},
    {"VideoWidth", &OmbeVideo::videoWidth},
    {"VideoHeight", &OmbeVideo::videoHeight},
    {"VideoUrl", &OmbeVideo::videoUrl},
};

}  // namespace

std::optional<OmbeVideo> Utils::GetOmbeVideo(const BridgeRef& aia) {
    return Read(aia, videoProperties);
}

std::optional<OmbeBanner> Utils::GetOmbeBanner(const BridgeRef& aia) {
    return Read<OmbeBanner>(aia, {{"PlacementId", &OmbeBanner::placementId}, {"AdId", &OmbeBanner::adId}});
}

std::optional<OmbeInterstitial> Utils::GetOmbeInterstitial(const BridgeRef& aia) {
    return Read<OmbeInterstitial>(aia, {{"AdId", &OmbeInterstitial::adId}});
}

// In the body, OmbeNative means the class-name constant of Utils, which hides the record, hence
// the alias.
std::optional<OmbeNative> Utils::GetOmbeNative(const BridgeRef& aia) {
    using Native = game::OmbeNative;
    return Read<Native>(aia, {{"AdId", &Native::adId},
                              {"Desc", &Native::desc},
                              {"IconUrl", &Native::iconUrl},
                              {"LinkUrl", &Native::linkUrl},
                              {"ImageUrl", &Native::imageUrl},
                              {"PlacementId", &Native::placementId},
                              {"Rating", &Native::rating},
                              {"Title", &Native::title}});
}

std::optional<QuvEvent> Utils::GetQuvEvent(const BridgeRef& quvevent) {
    return Read<QuvEvent>(quvevent,
                          {{"AdId", &QuvEvent::adId}, {"Code", &QuvEvent::code}, {"Message", &QuvEvent::message}});
}

std::optional<QuvAdRevenueEntity> Utils::GetQuvAdRevenueEntity(const BridgeRef& revenueEntity) {
    using Entity = QuvAdRevenueEntity;
    // Property and member names part here: NetworkSourceName fills source, while RealSourceName
    // and RealSourceId fill adNetwork and adNetworkUnitId.
    auto entity = Read<Entity>(revenueEntity, {{"PlacementId", &Entity::placementId},
                                               {"NetworkSourceName", &Entity::source},
                                               {"RealSourceName", &Entity::adNetwork},
                                               {"SourceId", &Entity::sourceId},
                                               {"RealSourceId", &Entity::adNetworkUnitId},
                                               {"AdFormat", &Entity::adFormat},
                                               {"PrecisionType", &Entity::precisionType},
                                               {"Currency", &Entity::currency}});
    // The amount takes two calls, getRevenue and then doubleValue, which a table entry cannot
    // express. The test also keeps a null revenueEntity from being dereferenced, since Read gives
    // no record for it.
    if (entity)
        entity->revenue = engine::CallIfPresent<double>(revenueEntity->Call<BridgeRef>("getRevenue"), "doubleValue");
    return entity;
}

BridgeRef Utils::GetOmbeNativeJavaObject(const std::optional<game::OmbeNative>& native) {
    using Native = game::OmbeNative;
    // The table has no AdId entry, so the object built here is not given the record's adId.
    return Build(OmbeNative, native,
                 {{"Desc", &Native::desc},
                  {"Rating", &Native::rating},
                  {"IconUrl", &Native::iconUrl},
                  {"PlacementId", &Native::placementId},
                  {"Title", &Native::title},
                  {"ImageUrl", &Native::imageUrl},
                  {"LinkUrl", &Native::linkUrl}});
}

BridgeRef Utils::GetOmbeVideoJavaObject(const std::optional<game::OmbeVideo>& video) {
    return Build(OmbeVideo, video, videoProperties);
}

}  // namespace game::Android
