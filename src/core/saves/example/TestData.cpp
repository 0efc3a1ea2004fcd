/*
 * Turns the record into JSON and back under the same three keys, so a key renamed in WriteFields
 * must be renamed in ReadFields too. ReadFields hands the present value of a field to the reader
 * as the fallback.
 */
#include "core/saves/example/TestData.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/system/JsonField.h"

namespace game {

using engine::Json;

// Differs from a plainly constructed TestData only in the list, which is empty there and has two
// entries here.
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
    const engine::JsonField record(json);
    test_field1 = record.Int("test_field1", test_field1);
    test_field2 = record.Text("test_field2", test_field2);
    const auto list = record.Find("test_field3");
    if (!list) return;
    for (const engine::JsonField& entry : list->Elements()) {
        // Appended after whatever the list already holds; nothing is cleared first.
        test_curtom_data& data = test_field3.emplace_back();
        // The lower bound is lowest() because min() is the smallest positive normal float and
        // would shut out zero and negatives.
        data.tc_field = entry.Float("tc_field", data.tc_field, std::numeric_limits<float>::lowest(),
                                    std::numeric_limits<float>::max());
    }
}

}  // namespace game
