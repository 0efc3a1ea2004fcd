/*
 * Follows a sound id through its row of the Sound table to the clip file, and says in words what
 * is missing on the way. Missing builds on Absent, which looks at the row and the file only, and
 * then loads the clip as well. Both take the file's place from ClipKey, so the check and the load
 * agree on it.
 */
#include "core/sound/SoundAsk.h"

#include <filesystem>

#include <fmt/format.h>

#include "data/DataManager.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"

namespace game {
namespace {

// The id must begin with a number, since std::stoi throws on text such as "gun". The result is
// null when the table has no such row.
const Sound::Row* RowOf(const std::string& id) {
    return DataManager::Instance().GetSoundById(std::stoi(id));
}

}  // namespace

SoundAsk::SoundAsk(std::string_view id, std::string_view purpose, engine::SourcePlace where)
    : AskOf(engine::AskKind::Sound, id, "tables/Sound.csv", purpose, {}, where) {}

std::optional<std::string> SoundAsk::Missing(const std::string&, const std::string& id) const {
    // Has to come first: the step below reads the row's Path without a null check.
    if (auto absent = Absent(id)) return absent;
    // A clip that is there but damaged is refused by its own reader, in its words.
    const std::string clip = ClipKey(RowOf(id)->Path);
    if (engine::Assets::Get<engine::AudioClip>(clip)) return std::nullopt;
    return fmt::format("{} cannot be heard", clip);
}

std::optional<std::string> SoundAsk::Absent(const std::string& id) {
    const Sound::Row* row = RowOf(id);
    if (!row) return fmt::format("there is no row with Id {}", id);
    const std::string clip = ClipKey(row->Path);
    // The key is tested before the disk is touched, so a Path that fails StaysInside is reported
    // like a file that is not there.
    if (engine::Assets::StaysInside(clip) && std::filesystem::is_regular_file(engine::Assets::Path(clip))) {
        return std::nullopt;
    }
    return fmt::format("no sound {} ({}), the Path of the row with Id {} of tables/Sound.csv", row->Path, clip, id);
}

std::string SoundAsk::Holder(const std::string& in, const std::string& id) const {
    const Sound::Row* row = RowOf(id);
    // A recipe is named by its file's stem, so a Path of folders or dots names none.
    const bool plain = row && !row->Path.empty() && row->Path.find_first_of("/\\") == std::string::npos &&
                       row->Path != "." && row->Path != "..";
    // A Path of "gun" gives sounds/gun.sound, while "ui/gun", an empty Path or a missing row gives
    // back the table.
    return plain ? fmt::format("sounds/{}.sound", row->Path) : in;
}

int SoundAsk::IdOf(const engine::Asked<SoundAsk>& sound) {
    return std::stoi(sound.Name());
}

std::string SoundAsk::ClipKey(const std::string& path) {
    return "Assets/Asset/GameComn/Audio/" + path + ".ogg";
}

}  // namespace game
