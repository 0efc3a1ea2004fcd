// Every rig and clip, loaded as a figure or a clip of the game loads it, with the pictures of its attachments.

#include <set>

#include <fmt/format.h>

#include "content/check/Checks.h"
#include "engine/animation/Clip.h"
#include "engine/animation/Rig.h"
#include "engine/assets/Assets.h"

namespace game::check {
namespace {

// The files below a folder of the resources, as keys, in order.
std::set<std::string> KeysBelow(const std::string& folder) {
    std::set<std::string> keys;
    const std::filesystem::path root = engine::Assets::Path(folder);
    if (!std::filesystem::is_directory(root)) return keys;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            keys.insert(folder + "/" + std::filesystem::relative(entry.path(), root).generic_string());
        }
    }
    return keys;
}

}  // namespace

void CheckRigsAndClips(const Reading& reading) {
    for (const std::string& key : KeysBelow("rigs")) {
        reading.Run(key, [&] { engine::Assets::Get<engine::Rig>(key); });
    }
    for (const std::string& key : KeysBelow("clips")) {
        reading.Run(key, [&] { engine::Assets::Get<engine::Clip>(key); });
    }
}

}  // namespace game::check
