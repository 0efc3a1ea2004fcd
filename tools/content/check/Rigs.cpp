// Every rig and clip, loaded as a figure or a clip of the game loads it, with the pictures of its attachments.

#include <regex>
#include <set>

#include <fmt/format.h>

#include "content/check/Checks.h"
#include "engine/animation/Clip.h"
#include "engine/animation/Rig.h"
#include "engine/assets/Assets.h"
#include "engine/render/PictureAsk.h"
#include "engine/render/Sprite.h"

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

// A picture that a rig names and that its sheet drew in an earlier build was renamed or taken out there: the line
// names the sheet, which is where it was edited.
Reading::Reword GoneFromItsSheet(const Reading& reading, const std::string& rig) {
    return [&reading, rig](const std::string& line) -> std::optional<std::string> {
        static const std::regex names("[^ ]+: ([^ ]+) names the picture (Assets/[^ ]+\\.png), which is no picture");
        std::smatch found;
        if (!std::regex_match(line, found, names)) return std::nullopt;
        const std::string sheet = engine::Sprite::FormerSheetOf(found[2]);
        if (sheet.empty()) return std::nullopt;
        return fmt::format("{}: {}, which {} names at {}", reading.Name("art/" + sheet),
                           engine::PictureAsk::NoPicture(found[2]), rig, found[1].str());
    };
}

}  // namespace

void CheckRigsAndClips(const Reading& reading) {
    for (const std::string& key : KeysBelow("rigs")) {
        reading.Run(
            key, [&] { engine::Assets::Get<engine::Rig>(key); }, GoneFromItsSheet(reading, key));
    }
    for (const std::string& key : KeysBelow("clips")) {
        reading.Run(key, [&] { engine::Assets::Get<engine::Clip>(key); });
    }
}

}  // namespace game::check
