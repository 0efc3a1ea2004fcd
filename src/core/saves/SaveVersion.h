#pragma once

#include "core/saves/SaveJsonData.h"

namespace game {

// The version record's file, in the save folder with the others.
inline constexpr const char* VERSION_FILE_NAME = "SaveVersion.json";

// The version of the save data that the other records were written under.
class SaveVersion : public SaveJsonData {
public:
    std::string GetFileName() const override { return VERSION_FILE_NAME; }
    std::shared_ptr<SaveJsonData> GetDefault() const override { return std::make_shared<SaveVersion>(); }
    void WriteFields(engine::Json& json) const override;
    void ReadFields(const engine::Json& json) override;

    std::string saveDataVersion = "0.0.0";
};

}  // namespace game
