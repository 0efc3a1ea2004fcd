#pragma once

#include "engine/assets/Ask.h"

namespace game {

// A sound that the code plays: by the Id of its row in the Sound table, whose Path names the recipe that the build
// renders into the clip. Content answers it when the row is there and its clip loads, as the sound player finds it.
//
//     const SoundAsk GunShot{"1005", "the gun makes as it fires"};
//     SoundManager::Instance()->PlaySound(GunShot);
class SoundAsk : public engine::AskOf<SoundAsk> {
public:
    SoundAsk(std::string_view id, std::string_view purpose,
             engine::SourcePlace where = engine::SourcePlace::current());

    std::optional<std::string> Missing(const std::string& in, const std::string& id) const override;
    // The row's recipe; the table where the row is missing.
    std::string Holder(const std::string& in, const std::string& id) const override;

    // What is missing, without loading the clip: the row, or the clip that its recipe is rendered into.
    static std::optional<std::string> Absent(const std::string& id);
    // The row's Id that the name gives.
    static int IdOf(const engine::Asked<SoundAsk>& sound);
    // The clip that the recipe of this name is rendered into.
    static std::string ClipKey(const std::string& path);
};

}  // namespace game
