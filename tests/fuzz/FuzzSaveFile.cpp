// A save record's file as it lies on disk, from its flag byte on: '1' and the Base64 of the enciphered JSON, or
// another flag and the JSON in the clear, deciphered under the shipped key as the save manager reads every file.
// Which record a file holds goes by its name, so the text is read as each record class in turn, with the game's
// tables loaded. A record that is taken is written as the save manager writes it, and that file must read back to
// the same record.
#include "SaveRecords.h"
#include "core/saves/SaveDataMgr.h"

namespace {

// The save manager's key, from the shipped settings.
const std::string& Key() {
    static const std::string key = game::SaveDataConfig::Load().AES_KSY;
    return key;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using game::SaveDataMgr;
    fuzz::LoadTablesOnce();
    fuzz::KeepLogShort();
    // The game reads no more of a file than this.
    if (size > SaveDataMgr::LongestFile) return 0;
    const std::string file = fuzz::Text(data, size);
    fuzz::Reading(file);
    std::string text;
    try {
        text = SaveDataMgr::Decipher(file, Key());
    } catch (const std::exception& error) {
        fuzz::Refused(error);
        return 0;
    }
    // A refusal of the record quotes what the file deciphers to.
    fuzz::Reading(text);
    for (int kind = 0; kind < fuzz::RecordKinds; ++kind) {
        const auto record = fuzz::BlankRecord(kind);
        try {
            SaveDataMgr::ReadRecord(text, *record);
        } catch (const std::exception& error) {
            fuzz::Refused(error);
            continue;
        }
        std::string written;
        try {
            written = SaveDataMgr::Encipher(*record, Key());
        } catch (const std::exception& error) {
            // Longer written than a save file may hold: the file keeps the record before.
            fuzz::Refused(error);
            continue;
        }
        const auto again = fuzz::BlankRecord(kind);
        try {
            SaveDataMgr::ReadRecord(SaveDataMgr::Decipher(written, Key()), *again);
        } catch (const std::exception&) {
            __builtin_trap();
        }
        if (fuzz::Written(*again) != fuzz::Written(*record)) __builtin_trap();
    }
    return 0;
}
