#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "Shared.h"
#include "core/saves/SaveVersion.h"
#include "core/saves/SettingData.h"
#include "core/saves/example/TestData.h"
#include "data/DataManager.h"
#include "data/profile/PlayerSaveData.h"
#include "engine/base/Service.h"
#include "screens/guide/GuideSaveData.h"

// What the targets of save records share: the record classes, and the tables that a profile is checked against.
namespace fuzz {

inline constexpr int RecordKinds = 5;

// A blank record of each class by its number: the version, the settings, the profile, the guide, the example.
inline std::shared_ptr<game::SaveJsonData> BlankRecord(int kind) {
    switch (kind % RecordKinds) {
        case 0: return std::make_shared<game::SaveVersion>();
        case 1: return std::make_shared<game::SettingData>();
        case 2: return std::make_shared<game::PlayerSaveData>();
        case 3: return std::make_shared<game::GuideSaveData>();
        default: return std::make_shared<game::TestData>();
    }
}

// The profile is checked against the tables: its miner's role and its maps.
inline void LoadTablesOnce() {
    static bool loaded = false;
    if (std::exchange(loaded, true)) return;
    engine::Engine& run = Engine();
    bool done = false;
    game::DataManager::Instance().InitTableConfig(
        {engine::WholeRun(), [&](int) {
             game::DataManager::Instance().InitTable({engine::WholeRun(), [&] { done = true; }});
         }});
    for (int frame = 0; frame < 60 && !done; ++frame) run.Step();
    if (!done) __builtin_trap();
}

// The record's JSON as the save manager writes it.
inline engine::Json Written(const game::SaveJsonData& record) {
    engine::Json json = engine::Json::object();
    record.WriteFields(json);
    json["GetFileName"] = record.GetFileName();
    json["isFirstLoad"] = record.isFirstLoad;
    return json;
}

}  // namespace fuzz
