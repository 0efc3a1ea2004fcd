/*
 * Makes the objects that ad callbacks carry, each a bridge object whose getters and setters are
 * generated from a map of property names to values. Record and Revenue fill such a map for the
 * house ad, and InstallRecordClasses lets the game construct blank records of its own. Each call
 * makes a new object, so a setter used on one record leaves the others as they were.
 */
#include "platform/ads/HouseAd.h"

#include "engine/assets/Localization.h"
#include "engine/bridge/Bridge.h"
#include "platform/ads/HouseVideo.h"

namespace platform::HouseAd {

using namespace engine;

namespace {

using Properties = std::map<std::string, BridgeValue>;

// An object with a getter and a setter for each property.
BridgeRef WithProperties(std::string className, const Properties& properties) {
    const auto object = std::make_shared<BridgeObject>(std::move(className));
    for (const auto& [name, initial] : properties) {
        // Shared by the getter and the setter, so that a value set through one is read by the
        // other, and kept alive by both after this function returns.
        const auto value = std::make_shared<BridgeValue>(initial);
        object->DefineUntyped("get" + name, [value](const BridgeArguments&) { return *value; });
        const std::string setter = "set" + name;
        object->DefineUntyped(setter, [value, setter](const BridgeArguments& arguments) {
            // Reading the front of an empty list would be undefined. Arguments after the first are
            // ignored.
            if (arguments.empty()) throw BridgeError(setter + " takes the new value");
            *value = arguments.front();
            return BridgeValue();
        });
    }
    return object;
}

Properties BlankRecord() {
    Properties properties;
    for (const char* name :
         {"AdId", "PlacementId", "Title", "Desc", "Rating", "LinkUrl", "ImageUrl", "IconUrl", "IconImg", "IconWidth",
          "IconHeight", "LocalCacheUrl", "VideoUrl", "VideoTime", "VideoWidth", "VideoHeight"}) {
        // Indexing alone inserts the name with a default value, so that its getter exists even
        // though nothing has filled it.
        properties[name];
    }
    return properties;
}

constexpr const char* VideoClass = "com.ziruzuro.sdk.export.entity.OmbeVideo";
constexpr const char* NativeClass = "com.ziruzuro.sdk.export.entity.OmbeNative";

const TermAsk RecordTitle{"Ads/title", 0, "the house ad's record gives as its title"};
const TermAsk RecordSlogan{"Ads/slogan", 0, "the house ad's record gives as its description"};

}  // namespace

BridgeRef Record(const std::string& placement) {
    Properties properties = {
        {"AdId", Id},
        {"PlacementId", placement},
        {"Title", Localization::Get(RecordTitle)},
        {"Desc", Localization::Get(RecordSlogan)},

        {"VideoUrl", VideoUrl},
        {"VideoTime", std::to_string(HouseVideo::LengthSeconds)},
    };
    // A map's merge moves over only the keys that are not there yet, so the values above stay and
    // the blanks fill the gaps.
    properties.merge(BlankRecord());
    return WithProperties(VideoClass, properties);
}

BridgeRef Revenue(const std::string& placement, const std::string& format) {
    // The game reads the amount through a number object, as getRevenue and then doubleValue, which
    // gives 0.
    const auto nothing = std::make_shared<BridgeObject>("Number");
    nothing->DefineValue("doubleValue", 0.0);
    const Properties properties = {
        {"PlacementId", placement}, {"NetworkSourceName", "house"}, {"RealSourceName", "house"}, {"SourceId", Id},
        {"RealSourceId", Id},       {"AdFormat", format},           {"PrecisionType", "exact"},  {"Currency", "USD"},
        {"Revenue", nothing},
    };
    return WithProperties("Revenue", properties);
}

BridgeRef Success() {
    return WithProperties("Event", {{"AdId", Id}, {"Code", StatusOk}, {"Message", "ok"}});
}

void InstallRecordClasses() {
    for (const char* name : {VideoClass, NativeClass}) {
        // The class name is captured by pointer, which is fine for these constants with static
        // storage.
        Bridge::Define(name).Define(Bridge::Constructor, [name] { return WithProperties(name, BlankRecord()); });
    }
}

}  // namespace platform::HouseAd
