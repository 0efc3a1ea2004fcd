// A map file as it lies on disk, the Base64 of its cipher text, read as a match reads its map: from the data
// folder's "Map", through the length limit and the cipher under the shipped key, then by the map reader. Every
// refusal, thrown or logged, must be in the game's words. A map taken is saved as the editor saves it, and that file
// must read back to the same map.
#include <fstream>

#include "Shared.h"
#include "battle/map/SimpleTileMap.h"
#include "core/files/FileManager.h"

namespace {

using namespace game;

constexpr const char* Name = "Map1";

std::filesystem::path Folder() {
    return FileManager::DYNAMIC_PATH() / FileManager::MAP_SUB_PATH;
}

// The text that a match would find in its map file; empty where the game logs the file as damaged.
std::string Deciphered() {
    std::string text;
    FileManager::GetData(Name, {WholeRun(), [&](const std::string& read) { text = read; }});
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Engine();
    fuzz::KeepLogShort();
    const std::string file = fuzz::Text(data, size);
    fuzz::Reading(file);
    std::filesystem::create_directories(Folder());
    std::ofstream(Folder() / Name, std::ios::binary | std::ios::trunc) << file;
    std::string text;
    try {
        text = Deciphered();
    } catch (const std::exception& error) {
        fuzz::Refused(error);
        return 0;
    }
    if (text.empty()) return 0;
    // A refusal of the map quotes what the file deciphers to.
    fuzz::Reading(text);
    SimpleTileMap map;
    try {
        map = SimpleTileMap::FromJson(text);
    } catch (const std::exception& error) {
        fuzz::Refused(error);
        return 0;
    }
    FileManager::SaveData(Folder(), Name, map.ToJson());
    try {
        if (SimpleTileMap::FromJson(Deciphered()).ToJson() != map.ToJson()) __builtin_trap();
    } catch (const std::exception&) {
        __builtin_trap();
    }
    return 0;
}
