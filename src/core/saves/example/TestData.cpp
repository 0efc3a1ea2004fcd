#include "core/saves/example/TestData.h"

#include <nlohmann/json.hpp>

namespace game {

using engine::Json;

std::shared_ptr<SaveJsonData> TestData::GetDefault() const {
    const auto record = std::make_shared<TestData>();
    record->test_field3 = {{1.5f}, {77.57f}};
    return record;
}

void TestData::WriteFields(Json& json) const {
    json["test_field1"] = test_field1;
    json["test_field2"] = test_field2;
    Json& list = json["test_field3"] = Json::array();
    for (const test_curtom_data& entry : test_field3) list.push_back({{"tc_field", entry.tc_field}});
}

void TestData::ReadFields(const Json& json) {
    test_field1 = json.value("test_field1", test_field1);
    test_field2 = json.value("test_field2", test_field2);
    for (const Json& entry : json.value("test_field3", Json::array())) {
        test_field3.push_back({entry.value("tc_field", test_curtom_data().tc_field)});
    }
}

}  // namespace game
