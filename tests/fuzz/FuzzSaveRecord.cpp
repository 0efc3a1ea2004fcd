// A save record's JSON, as its file holds it once deciphered. The first byte picks the record class ('0' the
// version, '1' the settings, '2' the profile, '3' the guide, '4' the example; another byte by its distance from
// '0', counted round), and the rest is read as the save manager reads every record, with the game's tables loaded.
// A record that is taken must be written and read again to the same: the game never writes a record that it
// would refuse at the next start.
#include <nlohmann/json.hpp>

#include "Shared.h"
#include "core/saves/SaveDataMgr.h"
#include "core/saves/SaveVersion.h"
#include "core/saves/SettingData.h"
#include "core/saves/example/TestData.h"
#include "data/DataManager.h"
#include "data/profile/PlayerSaveData.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "screens/guide/GuideSaveData.h"

namespace {

using game::SaveJsonData;

std::shared_ptr<SaveJsonData> Blank(std::uint8_t kind) {
    switch (static_cast<std::uint8_t>(kind - '0') % 5) {
        case 0: return std::make_shared<game::SaveVersion>();
        case 1: return std::make_shared<game::SettingData>();
        case 2: return std::make_shared<game::PlayerSaveData>();
        case 3: return std::make_shared<game::GuideSaveData>();
        default: return std::make_shared<game::TestData>();
    }
}

// The profile is checked against the tables: its miner's role and its maps.
void LoadTablesOnce() {
    static bool loaded = false;
    if (std::exchange(loaded, true)) return;
    engine::Engine& run = fuzz::Engine();
    bool done = false;
    game::DataManager::Instance().InitTableConfig(
        {engine::WholeRun(), [&](int) {
             game::DataManager::Instance().InitTable({engine::WholeRun(), [&] { done = true; }});
         }});
    for (int frame = 0; frame < 60 && !done; ++frame) run.Step();
    if (!done) __builtin_trap();
}

engine::Json Written(const SaveJsonData& record) {
    engine::Json json = engine::Json::object();
    record.WriteFields(json);
    json["GetFileName"] = record.GetFileName();
    json["isFirstLoad"] = record.isFirstLoad;
    return json;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    LoadTablesOnce();
    fuzz::KeepLogShort();
    fuzz::Reading(fuzz::Text(data, size));
    const auto record = Blank(data[0]);
    try {
        game::SaveDataMgr::ReadRecord(fuzz::Text(data + 1, size - 1), *record);
    } catch (const std::exception& error) {
        fuzz::Refused(error);
        return 0;
    }
    const engine::Json written = Written(*record);
    const auto again = Blank(data[0]);
    try {
        game::SaveDataMgr::ReadRecord(written.dump(), *again);
    } catch (const std::exception&) {
        __builtin_trap();
    }
    if (Written(*again) != written) __builtin_trap();
    return 0;
}
