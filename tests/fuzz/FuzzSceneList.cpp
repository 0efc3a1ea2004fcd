// The updater's list of the scenes built into the game (buildinscenes.bytes), as it lies in the external asset
// folder. Inputs run up to the length that the game reads, and every refusal must be in the game's words.
#include "Shared.h"
#include "core/bundles/SceneHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace game::AssetBundles;
    fuzz::Engine();
    const std::string text = fuzz::Text(data, size);
    fuzz::Reading(text);
    try {
        SceneHelper::ReadList(text, "buildinscenes.bytes");
    } catch (const std::exception& error) {
        fuzz::Refused(error);
    }
    return 0;
}
