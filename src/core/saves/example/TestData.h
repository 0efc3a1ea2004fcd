/*
 * Declares a JSON save record of a number, a text and a list, whose member initializers are the
 * values that a new record starts from before ReadFields runs.
 */
#pragma once

#include <vector>

#include "core/saves/SaveJsonData.h"

namespace game {

// The record that SaveExamlpe plays with.
class TestData : public SaveJsonData {
public:
    struct test_curtom_data {
        float tc_field = 0.5f;
    };

    std::string GetFileName() const override { return "TestData.json"; }
    std::shared_ptr<SaveJsonData> GetDefault() const override;
    void WriteFields(engine::Json& json) const override;
    void ReadFields(const engine::Json& json) override;

    int test_field1 = 1;
    std::string test_field2 = "测试";
    std::vector<test_curtom_data> test_field3;
};

}  // namespace game
