#pragma once

#include "core/saves/SaveJsonData.h"

namespace game {

// What the user chose in the settings dialog.
class SettingData : public SaveJsonData {
public:
    std::string GetFileName() const override { return "Setting.json"; }
    std::shared_ptr<SaveJsonData> GetDefault() const override { return std::make_shared<SettingData>(); }
    void WriteFields(engine::Json& json) const override;
    void ReadFields(const engine::Json& json) override;

    bool mute = false;
};

}  // namespace game
