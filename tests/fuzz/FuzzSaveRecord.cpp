// A save record's JSON, as its file holds it once deciphered. The first byte picks the record class ('0' the
// version, '1' the settings, '2' the profile, '3' the guide, '4' the example; another byte by its distance from
// '0', counted round), and the rest is read as the save manager reads every record, with the game's tables loaded.
// A record that is taken must be written and read again to the same: the game never writes a record that it
// would refuse at the next start.
#include <nlohmann/json.hpp>

#include "SaveRecords.h"
#include "core/saves/SaveDataMgr.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    fuzz::LoadTablesOnce();
    fuzz::KeepLogShort();
    fuzz::Reading(fuzz::Text(data, size));
    const int kind = static_cast<std::uint8_t>(data[0] - '0');
    const auto record = fuzz::BlankRecord(kind);
    try {
        game::SaveDataMgr::ReadRecord(fuzz::Text(data + 1, size - 1), *record);
    } catch (const std::exception& error) {
        fuzz::Refused(error);
        return 0;
    }
    const engine::Json written = fuzz::Written(*record);
    const auto again = fuzz::BlankRecord(kind);
    try {
        game::SaveDataMgr::ReadRecord(written.dump(), *again);
    } catch (const std::exception&) {
        __builtin_trap();
    }
    if (fuzz::Written(*again) != written) __builtin_trap();
    return 0;
}
