#include "core/saves/example/TestData.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "core/files/JsonFields.h"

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
    using JsonFields::Find;
    if (const Json* number = Find(json, "test_field1")) test_field1 = JsonFields::Whole(*number, "test_field1");
    test_field2 = json.value("test_field2", test_field2);
    const Json* list = Find(json, "test_field3");
    if (!list) return;
    if (!list->is_array()) throw std::out_of_range("test_field3 is " + JsonFields::KindOf(*list) + ", not a list");
    for (const Json& entry : *list) {
        test_curtom_data& data = test_field3.emplace_back();
        if (const Json* value = Find(entry, "tc_field")) {
            data.tc_field = JsonFields::Real(*value, "tc_field", std::numeric_limits<float>::lowest(),
                                             std::numeric_limits<float>::max());
        }
    }
}

}  // namespace game
